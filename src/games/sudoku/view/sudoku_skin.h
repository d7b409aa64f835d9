#pragma once

// The play window's components, for the files that make up that window.

#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Sudoku/UIAniNumTips.h"
#include "UI/Sudoku/UICandidate.h"
#include "UI/Sudoku/UIInputNum.h"
#include "UI/Sudoku/UINoteBtn.h"
#include "UI/Sudoku/UISudokuGuideFrame.h"
#include "UI/Sudoku/UISudokuNode.h"
#include "UI/Sudoku/UISudokuPlayFrame.h"
#include "UI/Sudoku/UISudokuWindow.h"
#include "UI/Sudoku/UITimerBtn.h"
