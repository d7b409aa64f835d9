#pragma once

#include "UI/Lobby/UILobbyStateBtnFrameBase.h"

namespace cabinet::UI::Lobby {

/// The tab bar. A tab opens its window over the lobby and closes those of the other tabs; badges
/// mark a mission reward that waits, and brain statistics that were never looked at.
class UILobbyStateBtnFrame : public UILobbyStateBtnFrameBase {
 public:
  void RefreshMissionBtn();
  void RefreshBrainTip();

  /// Puts the buttons at a fixed height, for a bar that is as tall as the screen.
  void FixLobbyStateBtnFramePos();
  static void BtnVisisble(tk::Button* btn, bool visible) { btn->SetVisible(visible); }

 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void OnLobbyStateBtnClick(const tk::Button& sender);
};

}  // namespace cabinet::UI::Lobby
