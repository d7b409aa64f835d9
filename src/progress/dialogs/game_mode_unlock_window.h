#pragma once

#include "progress/game_cfg.h"
#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Lobby {
class UIGameModeUnlockFrame;
}

/// Opens a priced mode: all of it with coins, or its first stages with a video. Either callback
/// runs as the dialog begins to close; the second is the close button's, and the back key runs
/// neither.
class GameModeUnlockWindow : public WindowExtend {
 public:
  GameModeUnlockWindow(GameName gameName, GameMode gameMode, Action unlockCallback,
                       Action unlockFailCallback);

 protected:
  void OnInit() override;
  void OnCloseBtnClick() override { CloseHandle(_unlockFailCallback); }

 private:
  /// Whether the video button just leads on to the free stages.
  bool CanContinueTrial() const;
  void RefreshVideoBtn();
  void OnFreeUnlockClick();
  void OnVideoClose(bool isReward);
  void OnCoinUnlockClick();
  void UnlockWithCoins();
  void CloseHandle(const Action& callback);

  GameName _gameName;
  LevelInfo _info;
  Action _unlockCallback, _unlockFailCallback;
  UI::Lobby::UIGameModeUnlockFrame* _frmUnlock = nullptr;
};

}  // namespace cabinet
