#pragma once

#include "lobby/roulette/roulette_define.h"
#include "platform/base/delegate.h"

namespace cabinet {

/// Hands over what a wheel gave: that many coins through the pop-up, or a free tip through the play
/// screen's tip button. `onReceived` follows as for `AwardCoins`.
void AwardRoulettePrize(RouletteRewardType type, int count, Action onReceived = {});

}  // namespace cabinet
