/*
 * Runs a wheel whose every spin costs a video. A rewarded video draws a slot into `RouletteModel`,
 * and `OnPrize` pays the slot it is handed from `REWARD_LIST2`. The model's
 * `rewardedRouletteCount` tells the two spins apart: it is false for the first and true for the
 * second. Setting it is also what readies the window, through `ShowReady`.
 */
#include "lobby/roulette/roulette2_window.h"

#include "UI/Common/UIBtnBack.h"
#include "UI/Lobby/UIRoulette2Frame.h"
#include "UI/Lobby/UIRouletteBtn.h"
#include "ads/ad_labor.h"
#include "ads/ad_scene_name.h"
#include "ads/ad_trader.h"
#include "ads/game_analytics.h"
#include "i18n/game_text.h"
#include "lobby/roulette/roulette_draw.h"
#include "lobby/roulette/roulette_model.h"
#include "lobby/roulette/roulette_prize.h"
#include "progress/game.h"

namespace cabinet {

void Roulette2Controller::Roulette2WindowOpenedHandle() {
  RouletteModel::inst().SetRewardedRouletteCount(false);
  GameAnalytics::inst().CollectUIEvent("open_roulette2");
}

void Roulette2Controller::StartRoulette() {
  GameAnalytics& analytics = GameAnalytics::inst();
  if (!ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_TIMEGIFT)) {
    // Without a video there is no draw; the player gets a message and the button stays as it was.
    Game::ShowConfirmWindow(GameText::COMMON_6());
    return analytics.CollectUIEvent("roulette2_no_ad");
  }
  AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_TIMEGIFT, [](bool isRewarded) {
    // A video that was not rewarded draws nothing, so the player can press the button again.
    if (isRewarded) Roulette2ModelProxy::inst().GenerateReward();
  });
  analytics.CollectUIEvent("roulette2_watchad");
  if (RouletteModel::inst().rewardedRouletteCount()) {
    analytics.CollectUIEvent("turnagain_roulette2");
  }
}

void Roulette2Window::OnInit() {
  WheelWindow::OnInit();
  _frmRoulette2 = Skin<UI::Lobby::UIRoulette2Frame>();
  _frmRoulette2->btnBack->onClick.Add({this, &Roulette2Window::OnCloseBtnClick});
  _frmRoulette2->btnStartRoulette->onClick.Add(Roulette2Controller::StartRoulette);
  RouletteModel::inst().AddListener(RouletteEvent::REWARD_ROULETTE_COUNT_UPDATE,
                                    {this, &Roulette2Window::ShowReady});
  // Comes after the frame and the listener are in place, because resetting the flag may send the
  // update that `ShowReady` answers.
  Roulette2Controller::Roulette2WindowOpenedHandle();
}

void Roulette2Window::ShowReady() {
  _frmRoulette2->ctrlRewardRouletteCount->SetIndex(RouletteModel::inst().rewardedRouletteCount());
  _frmRoulette2->btnStartRoulette->SetEnabled(true);
}

// Keeps the player from starting another video during a spin. `ShowReady` enables the button again
// for the second one.
void Roulette2Window::OnSpinStart() { _frmRoulette2->btnStartRoulette->SetEnabled(false); }

void Roulette2Window::OnPrize(int slot) {
  const RouletteRewardStruct& prize = RouletteDefine::REWARD_LIST2[slot];
  AwardRoulettePrize(prize.rewardType, prize.rewardCount);
  // Slot 0 on the first spin pays 20 coins, sets the flag and keeps the window open. The same slot
  // on the second spin closes it, as does the tip in slot 2 on either spin.
  if (prize.rewardType == RouletteRewardType::ADD_COIN &&
      !RouletteModel::inst().rewardedRouletteCount()) {
    Roulette2ModelProxy::inst().RewardRouletteCount();
  } else {
    Close();
  }
}

}  // namespace cabinet
