/*
 * Shows a copy of the step's block where the step would leave it, by shifting the block's current
 * cells.
 */
#include "games/shapes/escape/view/ui_escape_guider.h"

#include "UI/Escape/UIEscaper.h"
#include "games/shapes/escape/view/board_geometry.h"

namespace cabinet::UI::Escape {

void UIEscapeGuider::Init(escape::EscapeModel& model, const escape::SolveStep& step) {
  const int width = model.map->width;
  _lstSolveBlockIndex = model.GetEscaper(step.escaperIndex).curBlockIdxs;
  // Two cells to the right turn 14 and 15 into 16 and 17.
  for (int& cell : _lstSolveBlockIndex) cell += escape::EscapeTool::GetShift(step, width);
  comEscaper->Init(model, step.escaperIndex);
  comEscaper->HideDetails();
  SetPosition(escape::CornerOf(_lstSolveBlockIndex.front(), width));
}

}  // namespace cabinet::UI::Escape
