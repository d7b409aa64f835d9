#pragma once

#include <optional>

#include "games/lines/curve/view/curve_controller.h"
#include "progress/play/game_window.h"
#include "progress/play/stuck_guide.h"

namespace cabinet::UI::Common {
class UICommonGuideFrame;
}
namespace cabinet::UI::OneLineCurve {
class UIOneLineCurveFrame;
}

namespace cabinet::curve {

class OneLineCurvePlayView;

/// The game's screen, for the level that is in the model: the play view, buttons and guides.
/// Without a level it stays empty.
class OneLineCurveWindow : public GameWindow {
 private:
  void OnInit() override;
  void OnDispose() override;

  void InitView();
  void InitControl();
  void InitFingerGuide();
  Vec2 ToWorld(const tk::TouchEvent& touch) const;

  void OnUndoClick();
  void OnResetClick();
  bool OnTip();
  /// Hides the stuck hint, and counts one more press of reset or tip.
  void AddErrorGuideCount();
  void CheckErrorGuide();
  void RefreshFingerGuide();

  OneLineCurveModel& _modelOneLineCurve = OneLineCurveModel::inst();
  OneLineCurveController _controllerOneLineCurve{_modelOneLineCurve};
  UI::OneLineCurve::UIOneLineCurveFrame* _frmOneLineCurve = nullptr;
  OneLineCurvePlayView* _viewPlay = nullptr;
  UI::Common::UICommonGuideFrame* _frmGuide = nullptr;
  std::optional<StuckGuide> _stuckGuide;
};

}  // namespace cabinet::curve
