/*
 * Offers the prize wheel for a limited time, once failed tries have added up and a video is
 * available. Model and ad events lead to `CheckActive`, which may call `Activate`; a click or the
 * timer ends the offer through `EndOffer`. The model's `isActivePreLevel` outlives the button, and
 * so carries a running offer over to the next stage's button.
 */
#include "progress/hud/ui_roulette_entrance_btn.h"

#include "ads/ad_trader.h"
#include "ads/game_analytics.h"
#include "core/message.h"
#include "core/time_manager.h"
#include "lobby/roulette/roulette_define.h"
#include "lobby/roulette/roulette_model.h"
#include "progress/char_model.h"
#include "ui/window_manager.h"

namespace cabinet::UI::Common {

using namespace RouletteDefine;

void UIRouletteEntranceBtn::ConstructFromResource() {
  UIRouletteEntranceBtnBase::ConstructFromResource();
  onAddedToStage.Add({this, &UIRouletteEntranceBtn::OnFirstShown});
  onClick.Add({this, &UIRouletteEntranceBtn::OnEntranceClick});
  const PayloadListener check(this, &UIRouletteEntranceBtn::CheckActive);
  CharModel::inst().AddListener(CharEvent::GOLDEN_UPDATE, check);
  RouletteModel::inst().AddListener(RouletteEvent::TRY_COUNT_UPDATE, check);
  Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE, check);
}

void UIRouletteEntranceBtn::OnDispose() {
  CharModel::inst().RemoveListeners(this);
  RouletteModel::inst().RemoveListeners(this);
  Message::RemoveListeners(this);
  TimeManager::Remove(this);
  UIRouletteEntranceBtnBase::OnDispose();
}

void UIRouletteEntranceBtn::OnFirstShown() {
  onAddedToStage.Remove({this, &UIRouletteEntranceBtn::OnFirstShown});
  // Hidden first, so that the fade-out played by `Deactivate` is not seen.
  imgBox->SetVisible(false);
  Deactivate();
}

void UIRouletteEntranceBtn::OnEntranceClick() {
  WindowManager::Open(WindowId::ROULETTE2);
  EndOffer();
}

void UIRouletteEntranceBtn::CheckActive() {
  if (_isActive) return;
  auto& wheel = RouletteModel::inst();
  // An offer carried over skips the conditions below and gets its own duration.
  if (wheel.isActivePreLevel) return Activate(ENTRANCE_MAX_SHOW_TIME_PRE_LEVEL);
  if (wheel.tryCount() < MAX_TRY_COUNT || wheel.notWatchAdCount >= MAX_NOT_WATCH_AD) return;
  if (!ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_TIMEGIFT)) return;

  Activate(ENTRANCE_MAX_SHOW_TIME);
  GameAnalytics::inst().CollectUIEvent("roulette2_entrance_active");
  wheel.isActivePreLevel = true;
}

void UIRouletteEntranceBtn::Activate(float seconds) {
  _isActive = true;
  SetTouchable(true);
  tFadeOut->Stop();
  imgBox->SetVisible(true);
  tFadeIn->Play({this, [this] { tIdle->Play(tk::Transition::FOREVER); }});
  // Passing the button as the owner lets `Deactivate` and `OnDispose` remove the timer.
  TimeManager::Add(seconds, {this, &UIRouletteEntranceBtn::EndOffer}, false, this);
}

void UIRouletteEntranceBtn::Deactivate() {
  // Cleared before the try count is reset below, because that calls `CheckActive`, which ignores
  // an active button. On the first showing, this is how a carried-over offer reappears. The old
  // timer must also go before that, or the removal would take the new offer's timer with it.
  _isActive = false;
  SetTouchable(false);
  tIdle->Stop();
  tFadeIn->Stop();
  tFadeOut->Play();
  TimeManager::Remove(this);
  // This comes back as `CheckActive`.
  RouletteModel::inst().SetTryCount(0);
}

void UIRouletteEntranceBtn::EndOffer() {
  // Must come before `Deactivate`, or its reset of the try count would start the offer again at
  // once.
  RouletteModel::inst().isActivePreLevel = false;
  Deactivate();
}

}  // namespace cabinet::UI::Common
