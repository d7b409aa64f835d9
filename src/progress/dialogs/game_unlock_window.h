#pragma once

#include "progress/game_cfg.h"
#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Lobby {
class UIGameUnlockFrame;
}

/// Opens a game: for good with coins, or for a trial with a video. Either callback runs after the
/// dialog has closed; the second is the close button's, and the back key runs neither.
class GameUnlockWindow : public WindowExtend {
 public:
  GameUnlockWindow(GameName gameName, Action unlockSuccessCallback, Action unlockFailCallback);

 protected:
  void OnInit() override;
  void OnCloseBtnClick() override { CloseWith(_unlockFailCallback); }

 private:
  void RefreshVideoBtn();
  void OnCoinUnlockClick();
  void UnlockWithCoins();
  void OnFreeUnlockClick();
  void OnVideoClose(bool isReward);
  void Unlock(UnlockState state, UnlockType type);
  void CloseWith(const Action& callback);

  GameBrief _brief;
  Action _unlockSuccessCallback, _unlockFailCallback;
  UI::Lobby::UIGameUnlockFrame* _frmGameUnlock = nullptr;
};

}  // namespace cabinet
