#pragma once

#include "platform/base/delegate.h"
#include "progress/game_types.h"

namespace cabinet {

/// Gives the player a prize: opens the coin pop-up, which pays when it goes away. When the pop-up
/// cannot open, as while another shows, the coins are paid at once. `onReceived` follows either
/// way, unless the pop-up is closed by something other than the player.
void AwardCoins(int count, ObtainType type, Action onReceived = {});

/// Adds the coins with no pop-up, and records where they came from unless that is `NONE`.
void PayCoins(int count, ObtainType type);

/// Plays one of the day's videos for coins, or says that this needs a connection. `onVideoClose`
/// follows a video, whether or not it paid.
void EarnCoinsByVideo(Action onVideoClose = {});

}  // namespace cabinet
