#pragma once

#include "games/mazes/maze_dash/rules/maze_dash_play.h"
#include "games/mazes/maze_dash/view/maze_dash_board.h"
#include "platform/toolkit/swipe_gesture.h"
#include "progress/play/game_window.h"
#include "progress/play/stuck_guide.h"

namespace cabinet::UI::MazeDash {
class UIMazeDashFrame;
}

namespace cabinet::maze_dash {

/// Plays the level that the loader has put into the app's model.
class MazeDashWindow final : public GameWindow {
 private:
  void OnInit() override;
  void InitControl();

  void OnSwipeGesture();
  void InputHandle(MazeDashDirection direction);
  void OnGameUpdate();
  void EndMove(int lastSnake);
  void CheckFailGuide();

  void OnResetClick();
  /// A new player's first resets, which the fail guide asks for, do not count.
  void AddRouletteTryCount();
  void OnTipBtnClick();
  bool OnTipHandle();
  void TryAutoInput();

  /// Puts the screen as the model has it, after a reset or a hint has taken play back.
  void RefreshView();
  void RefreshTipButton();
  void RefreshGuide();

  MazeDashModel& _modelMazeDash = MazeDashModel::inst();
  MazeDashModelTool _rules{_modelMazeDash};
  MazeDashPlay _play{_modelMazeDash};
  UI::MazeDash::UIMazeDashFrame* _frmMazeDash = nullptr;
  std::optional<MazeDashBoard> _board;
  std::optional<tk::SwipeGesture> _swipeGesture;
  std::optional<StuckGuide> _failGuide;
  tk::Transition* _currGuideTransition = nullptr;
};

}  // namespace cabinet::maze_dash
