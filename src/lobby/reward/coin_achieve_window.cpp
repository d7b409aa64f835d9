/*
 * Holds a coin prize while its pop-up is open, and plays the coin animation once it is paid. The
 * prize is noted as promised in the constructor and paid in `OnDispose`, not in the button's
 * handler, so that every way of closing pays.
 */
#include "lobby/reward/coin_achieve_window.h"

#include "UI/Common/UIBtnCommon.h"
#include "UI/Common/UICoinAchieveFrame.h"
#include "UI/Common/UICoinMoveFrame.h"
#include "core/game_assets.h"
#include "core/time_manager.h"
#include "lobby/reward/coin_reward.h"
#include "platform/base/format.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

void ShowFlyingCoins() {
  // An animation that is still running is closed first, so that a new payment starts it afresh.
  WindowManager::Close(WindowId::COIN_MOVE);
  WindowManager::Open(WindowId::COIN_MOVE);
}

}  // namespace

CoinAchieveWindow::CoinAchieveWindow(int cntAchieve, ObtainType type, Action closeCallback)
    : _type(type), _closeCallback(std::move(closeCallback)) {
  modal = true;
  // Saves the promise before the window is shown, so that a run which ends with the pop-up open
  // leaves the sum to `PayLeftovers`.
  _cntAchieve.Add(cntAchieve);
}

void CoinAchieveWindow::OnInit() {
  WindowExtend::OnInit();
  auto* frmAchieve = Skin<UI::Common::UICoinAchieveFrame>();
  frmAchieve->txtContent->SetText(Format("+{0}", _cntAchieve.Count()));
  frmAchieve->btnReceive->onClick.Add({this, &CoinAchieveWindow::OnCloseBtnClick});
}

void CoinAchieveWindow::OnCloseBtnClick() {
  Close();
  _closeCallback();
}

void CoinAchieveWindow::OnDispose() {
  WindowExtend::OnDispose();
  // `Take` also removes the sum from the save; otherwise the next run would pay it again.
  PayCoins(_cntAchieve.Take(), _type);
  // Not at once: this also runs while the app quits, when no window may open.
  TimeManager::CallLater(ShowFlyingCoins);
}

void CoinEffectWindow::OnInit() {
  WindowExtend::OnInit();
  SetTouchable(false);
  Skin<UI::Common::UICoinMoveFrame>()->coin_anim->Play({this, &CoinEffectWindow::Close});
  SoundTool::inst().PlaySound(GameAssets::inst().coinMoveSoundId);
}

}  // namespace cabinet
