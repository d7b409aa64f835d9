/*
 * Builds a reduced grid with the goal's segments once, and afterwards changes nothing but its
 * colour. Init takes the goal from the model, so the level must have begun by then. The widgets
 * are kept for RefreshColor, which runs again on each RESET or TIP event until OnDispose removes
 * the listeners.
 */
#include "games/lines/weave/view/ui_weave_line_goal_frame.h"

#include <algorithm>

#include "games/lines/weave/rules/grid_layout.h"
#include "games/lines/weave/rules/weave_model.h"
#include "games/lines/weave/view/weave_parts.h"

namespace cabinet::UI::WeaveLine {

using namespace weave;

constexpr float POINT_DISTANCE = 30, POINT_AND_LINE_SCALE = 0.25f;

void UIWeaveLineGoalFrame::Init() {
  WeaveLineModel& model = WeaveLineModel::inst();
  const std::vector<Line>& goal = model.levelData.lstGoalLine;
  const GridLayout grid{Size(), POINT_DISTANCE};

  for (int index = 0; index < WeaveLineDefine::POINT_COUNT; ++index) {
    auto* point = AddChild(UIWeaveLinePoint::CreateInstance());
    point->SetPosition(grid.At(index));
    point->SetScale(POINT_AND_LINE_SCALE);
    // If the goal were the single segment 3 to 7, points 3 and 7 would get GOAL and the rest
    // GOAL_BG.
    const bool isEnd = std::ranges::any_of(goal, [&](Line line) { return line.HasEnd(index); });
    SetState(*point, isEnd ? WeaveLinePointState::GOAL : WeaveLinePointState::GOAL_BG);
    _lstShowPoint.push_back(point);
  }
  for (const auto& [first, second] : goal) {
    auto* line = AddChild(UIWeaveLineLine::CreateInstance());
    line->ctrlSize->SetPage("GOAL");
    LayBetween(*line, grid.At(first), grid.At(second), 0);
    _lstShowLine.push_back(line);
  }

  RefreshColor();
  model.AddListener(WeaveLineEvent::RESET, {this, &UIWeaveLineGoalFrame::RefreshColor});
  model.AddListener(WeaveLineEvent::TIP, {this, &UIWeaveLineGoalFrame::RefreshColor});
}

void UIWeaveLineGoalFrame::OnDispose() {
  WeaveLineModel::inst().RemoveListeners(this);
  UIWeaveLineGoalFrameBase::OnDispose();
}

void UIWeaveLineGoalFrame::RefreshColor() {
  // The controller draws new colours before it resets or tips, so the listeners already find the
  // new one here.
  const int page = ColorPage(WeaveLineModel::inst().lstColor[0], true);
  for (UIWeaveLinePoint* point : _lstShowPoint) point->ctrlColor->SetIndex(page);
  for (UIWeaveLineLine* line : _lstShowLine) line->ctrlColor->SetIndex(page);
}

}  // namespace cabinet::UI::WeaveLine
