#pragma once

#include <vector>

#include "UI/WeaveLine/UIWeaveLineGoalFrameBase.h"

namespace cabinet::UI::WeaveLine {

/// The small picture of the goal, in the first figure's colour.
class UIWeaveLineGoalFrame : public UIWeaveLineGoalFrameBase {
 public:
  void Init();

 private:
  void OnDispose() override;
  void RefreshColor();

  /// The `ctrlColor` of every point and segment.
  std::vector<tk::Controller*> _colors;
};

}  // namespace cabinet::UI::WeaveLine
