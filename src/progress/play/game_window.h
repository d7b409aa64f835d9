#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// Base of every game's play window: modal and full screen, with the ways out that all games share.
/// A game connects its own buttons, and counts prize-wheel tries by its own rule:
///
///     bottom->btnHome->onClick.Add({this, &FlowWindow::OnHomeClick});
class GameWindow : public WindowExtend {
 public:
  GameWindow();

 protected:
  /// Listens for the back key.
  void OnInit() override;

  /// Leaves for the stage list.
  virtual void OnBackMenuClick();
  /// The same in the next frame, for a window that finds while opening that its level is
  /// unreadable.
  void LeaveUnplayableLevel();
  /// Leaves for the lobby, past the exit interstitial.
  void OnHomeClick();
  /// Counts a reset of the board, and offers the reset interstitial.
  void ReportReset();
};

}  // namespace cabinet
