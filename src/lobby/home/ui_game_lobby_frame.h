#pragma once

#include "UI/Lobby/UIGameLobbyFrameBase.h"
#include "lobby/home/lobby_define.h"

namespace cabinet::UI::Lobby {

/// The lobby's skin. Two quick presses of the back key quit the app.
class UIGameLobbyFrame : public UIGameLobbyFrameBase {
 public:
  /// The longest gap between those presses, in seconds.
  static constexpr float CLOSE_IVT = 0.3f;

 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void OnChangeState(LobbyState state);
  void OnBackMenuClick();

  /// The real time of the last press.
  double _backIvt = 0;
};

}  // namespace cabinet::UI::Lobby
