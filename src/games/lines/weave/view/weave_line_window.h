#pragma once

#include <optional>

#include "games/lines/weave/view/weave_line_controller.h"
#include "progress/play/game_window.h"
#include "progress/play/stuck_guide.h"

namespace cabinet::UI::WeaveLine {
class UIWeaveLineFrame;
}

namespace cabinet::weave {

/// The game's screen, for the level that is in the model: goal, board, buttons and guides. Without
/// a level it stays empty.
class WeaveLineWindow : public GameWindow {
 private:
  void OnInit() override;
  void OnDispose() override;

  void InitControl();
  void OnResetClick();
  bool OnTip();
  /// Hides the stuck hint, and counts one more press of reset or tip.
  void AddErrorGuideCount();
  void OnAddLine(const Payload& operation);
  void RefreshGuideMask();

  WeaveLineModel& _modelWeaveLine = WeaveLineModel::inst();
  WeaveLineController _controllerWeaveLine{_modelWeaveLine};
  UI::WeaveLine::UIWeaveLineFrame* _frmWeaveLine = nullptr;
  std::optional<StuckGuide> _stuckGuide;
};

}  // namespace cabinet::weave
