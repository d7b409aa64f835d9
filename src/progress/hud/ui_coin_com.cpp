/*
 * Shows the player's coins in two labels and follows `GOLDEN_UPDATE`, either at once or by a
 * delayed tween.
 */
#include "progress/hud/ui_coin_com.h"

#include "platform/tween/tween.h"
#include "progress/char_model.h"

namespace cabinet::UI::Common {
namespace {

constexpr float COUNT_DELAY = 1, COUNT_SECONDS = 0.5f;

}  // namespace

void UICoinCom::ConstructFromResource() {
  UICoinComBase::ConstructFromResource();
  CharModel::inst().AddListener(CharEvent::GOLDEN_UPDATE, {this, &UICoinCom::OnGoldUpdate});
  ShowGold(CharModel::inst().gold());
}

void UICoinCom::OnDispose() {
  CharModel::inst().RemoveListeners(this);
  UICoinComBase::OnDispose();
}

void UICoinCom::UpdateCoin(int gold, bool useAni) {
  // An older tween would go on writing the labels. The new one starts from the amount on show:
  // stopped at 130 on the way from 100 to 150, it counts on from 130.
  KillTween(_tweenGold);
  if (!useAni) return ShowGold(gold);
  _tweenGold =
      TweenValue(this, _curGold, gold, COUNT_SECONDS, [this](int step) { ShowGold(step); });
  _tweenGold->SetDelay(COUNT_DELAY);
}

void UICoinCom::ShowGold(int gold) {
  _curGold = gold;
  lblCoin->SetText(std::to_string(gold));
  lblCoin2->SetText(std::to_string(gold));
}

}  // namespace cabinet::UI::Common
