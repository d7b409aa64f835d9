#pragma once

#include "UI/WeaveLine/UIWeaveLineLine.h"
#include "UI/WeaveLine/UIWeaveLinePoint.h"
#include "games/lines/line_widgets.h"

/// The points and segments from which the board and the goal picture are both made.
namespace cabinet::weave {

using UI::WeaveLine::UIWeaveLineLine;
using UI::WeaveLine::UIWeaveLinePoint;

/// The pages of a point's `ctrlState`.
enum class WeaveLinePointState {
  NONE,
  SELECT_LINE_END_POINT,
  FIXED_POINT,
  WAIT_FIXED_POINT,
  MOVING_POINT,
  GOAL_BG,
  GOAL,
  COMPLETE,
};

inline void SetState(UIWeaveLinePoint& point, WeaveLinePointState state) {
  point.ctrlState->SetIndex(static_cast<int>(state));
}

/// The page of `ctrlColor` for a figure's colour.
constexpr int ColorPage(int color, bool isActive) { return color * 2 + !isActive; }

/// Lays a segment midway between two places with its top towards `to`, shorter by `gap` in all.
inline void LayBetween(UIWeaveLineLine& line, Vec2 from, Vec2 to, float gap) {
  line.SetHeight(std::max(glm::distance(from, to) - gap, 0.f));
  line.SetCenter((from + to) / 2.f);
  line.SetRotation(lines::RotationTowards(from - to));
}

}  // namespace cabinet::weave
