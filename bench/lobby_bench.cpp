#include "platform/toolkit/list.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/tween/tween.h"
#include "screens.h"
#include "ui/window_manager.h"

namespace cabinet::bench {
namespace {

void KeepScrolling(Driver& driver) {
  tk::ScrollPane* cards = driver.Get<tk::List>("lstGames").Scroll();
  const auto scroll = [cards](float position) { cards->SetPosition(position); };
  TweenValue(cards, 0.f, cards->MaxPosition(), 2, scroll)->SetLoops(Tween::FOREVER, LoopType::YOYO);
}

void KeepSpinning(Driver& driver) {
  WindowManager::Open(WindowId::ROULETTE2);
  driver.Get("frmItems").TweenRotate(360, 2)->SetLoops(Tween::FOREVER);
}

const ScreenBench LOBBY{"Lobby", KeepScrolling};
const ScreenBench WHEEL{"Wheel", KeepSpinning};
const ScreenBench REWARD{"Reward", [](Driver&) { WindowManager::Open(WindowId::AD_EARN_COIN); }};

}  // namespace
}  // namespace cabinet::bench
