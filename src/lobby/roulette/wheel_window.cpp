/*
 * Leads from the draw to the prize in a chain of callbacks: the model's event starts `ShowSpin`,
 * the end of that transition calls `ShowStop`, and the end of the slot's own transition leads,
 * after a pause, to `OnPrize`.
 */
#include "lobby/roulette/wheel_window.h"

#include "lobby/roulette/roulette_model.h"
#include "platform/base/format.h"
#include "platform/tween/tween.h"

namespace cabinet {
namespace {

constexpr float SPIN_DELAY_SECONDS = 1;
constexpr float PRIZE_DELAY_SECONDS = 0.5f;

}  // namespace

WheelWindow::WheelWindow() {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void WheelWindow::OnInit() {
  WindowExtend::OnInit();
  RouletteModel::inst().AddListener(RouletteEvent::REWARD_UPDATE, {this, &WheelWindow::ShowSpin});
}

void WheelWindow::OnDispose() {
  // The model outlives the window, and a disposed owner would still be called until it is freed.
  RouletteModel::inst().RemoveListeners(this);
  WindowExtend::OnDispose();
}

void WheelWindow::ShowSpin() {
  OnSpinStart();
  // Read once and handed down the chain, so a later change of the shared model cannot swap the
  // prize.
  const int slot = RouletteModel::inst().rewardIndex();
  ContentPane()->FindTransition("rotate_star")->Play(1, SPIN_DELAY_SECONDS, {this, [this, slot] {
                                                                               ShowStop(slot);
                                                                             }});
}

void WheelWindow::ShowStop(int slot) {
  const auto onStopped = [this, slot] {
    DelayedCall(this, PRIZE_DELAY_SECONDS, {this, [this, slot] { OnPrize(slot); }});
  };
  // Transitions are numbered from 1: slot 0 plays "rotate_over1".
  if (auto* stop = ContentPane()->FindTransition(Format("rotate_over{0}", slot + 1))) {
    stop->Play({this, onStopped});
  }
}

}  // namespace cabinet
