/*
 * Animates the experience bar from the values before a win to the present ones. Without a level-up
 * this is one run; with one, a sequence fills the old level, switches the panel to the new level,
 * and fills the rest.
 */
#include "progress/finish/ui_finish_level_frame.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/tween/sequence.h"
#include "progress/char_model.h"

namespace cabinet::UI::Common {
namespace {

constexpr float BAR_SECONDS = 0.5f;

}  // namespace

void UIFinishLevelFrame::ShowAddExpEffect(int oldLevel, int oldExp, bool isRewardPaid) {
  const auto& player = CharModel::inst();
  ShowLevel(oldLevel, oldExp);
  if (player.level() == oldLevel) {
    if (player.exp() != oldExp) RunBar(oldExp, player.exp(), BAR_SECONDS);
    return;
  }

  const CharLevelData old = player.GetLevelData(oldLevel);
  if (isRewardPaid) _rewardCoin = old.rewardCoin;
  // At least 1, so that the division below cannot be 0 / 0 when the old level was already full and
  // the new experience is 0.
  const int rest = std::max(1, old.exp - oldExp);
  // Splits the time by distance, so both runs move at one speed. From 80 of 100 to 30 in the next
  // level, `rest` is 20 and this gives 0.5 * 20 / 50 = 0.2 seconds, leaving 0.3 for the other 30.
  const float secondsToFull = BAR_SECONDS * rest / (rest + player.exp());
  NewSequence(this)
      ->Append(RunBar(oldExp, old.exp, secondsToFull))
      ->AppendCallback({this, &UIFinishLevelFrame::ShowLevelUp})
      ->Append(RunBar(0, player.exp(), BAR_SECONDS - secondsToFull));
}

void UIFinishLevelFrame::ShowLevel(int level, int exp) {
  txtLevel->SetText(std::to_string(level));
  pgbLevel->SetMax(CharModel::inst().GetLevelData(level).exp);
  pgbLevel->SetValue(exp);
}

void UIFinishLevelFrame::ShowLevelUp() {
  // Sets the new level's maximum and empties the bar, which has to happen between the two runs.
  ShowLevel(CharModel::inst().level(), 0);
  txtRewardCoin->SetText(Format("+{0}", _rewardCoin));
  ctrlReward->SetPage(_rewardCoin > 0 ? "PAID" : "NONE");
  tLevelUp->Play();
}

Tween* UIFinishLevelFrame::RunBar(int from, int to, float seconds) {
  return TweenValue<float>(this, from, to, seconds, [this](float exp) { pgbLevel->SetValue(exp); })
      ->SetEase(Ease::LINEAR);
}

}  // namespace cabinet::UI::Common
