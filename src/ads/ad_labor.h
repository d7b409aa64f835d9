#pragma once

#include <string_view>

#include "ads/ad_scene_name.h"
#include "core/delegate_def.h"
#include "progress/game_types.h"

/// The game's ad policy: where every reward point and every interstitial point reports.
namespace cabinet::AdLabor {

/// Offers a rewarded video. The callback hears once whether the reward was earned, which it always
/// is, and before this returns.
void ShowVideoAd(std::string_view sceneName, DelegateDef::calleeBool2Void calleeVideoClose);

/// A point at which an interstitial could be shown, after the ad-break screen or not. None ever is.
void ShowInterAd(std::string_view sceneName, bool insertBreakUI = true);
/// The interstitial point after a board is reset.
void ShowResetInsert();

/// These preload the placements that come up in a game, and in the lobby.
void GameStartCheck(GameName name);
void OnAppStartCheck();

/// Tells the game whether a rewarded video is ready.
void OnVideoStateChange(bool avaiable);

}  // namespace cabinet::AdLabor
