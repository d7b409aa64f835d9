/*
 * Opens common dialogs through the window manager. For the question and the confirmation, a
 * listener goes along with the opening call and then looks the dialog up by its id to set what the
 * opening values do not carry.
 */
#include "progress/game.h"

#include "ads/ad_trader.h"
#include "core/message.h"
#include "ui/dialogs/ask_window.h"
#include "ui/dialogs/confirm_window.h"
#include "ui/dialogs/score_flag.h"
#include "ui/window_manager.h"

namespace cabinet::Game {

void ShowAskWindow(std::string ubbContent, Action onConfirm, Action onCancel) {
  // Captures copies, because it may run after this function has returned. If the window found is
  // not an `AskWindow`, the cast gives null and nothing is attached.
  const auto listen = [onConfirm, onCancel] {
    if (auto* ask = dynamic_cast<AskWindow*>(WindowManager::GetWindow(WindowId::ASK))) {
      ask->onConfirm.Add(onConfirm);
      ask->onCancel.Add(onCancel);
    }
  };
  WindowManager::Open(WindowId::ASK, Action(UNOWNED, listen), WindowValues{std::move(ubbContent)});
}

void ShowConfirmWindow(std::string ubbContent, Action confirmCallback, ConfirmClose closeButton) {
  const auto setClose = [closeButton] {
    if (auto* confirm = dynamic_cast<ConfirmWindow*>(WindowManager::GetWindow(WindowId::CONFIRM))) {
      confirm->closeButton = closeButton;
    }
  };
  WindowManager::Open(
      WindowId::CONFIRM, Action(UNOWNED, setClose),
      WindowValues{Payload(std::move(ubbContent)), Payload(std::move(confirmCallback))});
}

void CheckVideoEarnCoin() {
  if (ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_SHOP_CLOSE)) {
    WindowManager::Open(WindowId::AD_EARN_COIN);
  }
}

void ShowScoreWindow(bool bDelayShow) {
  WindowManager::Open(WindowId::RATE_US, bDelayShow);
  // The mark and the message follow the opening itself and do not wait for the player's answer.
  ScoreFlag::MarkScored();
  Message::Send(MsgType::IS_SCORED, true);
}

}  // namespace cabinet::Game
