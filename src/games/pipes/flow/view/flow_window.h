#pragma once

#include <optional>

#include "games/pipes/flow/view/flow_board.h"
#include "progress/play/game_window.h"

namespace cabinet::UI::Common {
class UICommonGuideFrame;
}
namespace cabinet::UI::Flow {
class UIFlowFrame;
}

namespace cabinet::flow {

/// The play screen for the level in `FlowModel::inst()`. It turns touches into the gestures of
/// `FlowLinks`, and takes none while the board is being built or once it is solved.
class FlowWindow : public GameWindow {
 public:
  const FlowLinks& Links() const { return *_links; }
  /// The middle of a cell, on the stage.
  Vec2 CellOnStage(int cell) const;

 protected:
  virtual BoardLayout Layout(const FlowLevelData& level) const = 0;

  void OnInit() override;
  void OnDispose() override;

 private:
  void InitControl();
  void OnBoardBuilt();
  void OnPlayFrameTouchBegin(const tk::TouchEvent& touch);
  void OnPlayFrameTouchMove(const tk::TouchEvent& touch);
  void OnPlayFrameTouchEnd();
  void OnResetClick();
  bool OnTipHandle();

  /// Redraws everything, and moves the guide on or ends the level.
  void OnPathsSettled();
  void CheckGuide();
  void CheckComplete();

  UI::Flow::UIFlowFrame* _frmFlow = nullptr;
  std::optional<FlowLinks> _links;
  std::optional<FlowBoard> _board;
  UI::Common::UICommonGuideFrame* _frmGuide = nullptr;
};

/// Square cells, with or without bridges.
class FlowRectWindow : public FlowWindow {
  BoardLayout Layout(const FlowLevelData& level) const override;
};

class FlowHexesWindow : public FlowWindow {
  BoardLayout Layout(const FlowLevelData& level) const override;
};

}  // namespace cabinet::flow
