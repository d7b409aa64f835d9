/*
 * Draws a slot as soon as the window opens, with no button to press, and closes once the prize is
 * paid.
 */
#include "lobby/roulette/roulette3_window.h"

#include "lobby/roulette/roulette_draw.h"
#include "lobby/roulette/roulette_prize.h"

namespace cabinet {

void Roulette3Controller::Roulette3WindowOpenedHandle() {
  Roulette3ModelProxy::inst().GenerateReward();
}

void Roulette3Window::OnInit() {
  WheelWindow::OnInit();
  Roulette3Controller::Roulette3WindowOpenedHandle();
}

void Roulette3Window::OnPrize(int slot) {
  // `slot` must be an index into the table that `GenerateReward` drew from, 0 to 5.
  const RouletteRewardStruct& prize = RouletteDefine::REWARD_LIST3[slot];
  AwardRoulettePrize(prize.rewardType, prize.rewardCount);
  Close();
}

}  // namespace cabinet
