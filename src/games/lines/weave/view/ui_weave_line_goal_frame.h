#pragma once

#include <vector>

#include "UI/WeaveLine/UIWeaveLineGoalFrameBase.h"

namespace cabinet::UI::WeaveLine {

class UIWeaveLineLine;
class UIWeaveLinePoint;

/// The small picture of the goal, in the first figure's colour.
class UIWeaveLineGoalFrame : public UIWeaveLineGoalFrameBase {
 public:
  void Init();

 private:
  void OnDispose() override;
  void RefreshColor();

  /// By grid point.
  std::vector<UIWeaveLinePoint*> _lstShowPoint;
  std::vector<UIWeaveLineLine*> _lstShowLine;
};

}  // namespace cabinet::UI::WeaveLine
