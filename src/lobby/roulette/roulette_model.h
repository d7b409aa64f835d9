#pragma once

#include "core/model_base.h"
#include "lobby/roulette/roulette_define.h"
#include "platform/base/singleton.h"

namespace cabinet {

enum class RouletteEvent { TRY_COUNT_UPDATE, REWARD_UPDATE, REWARD_ROULETTE_COUNT_UPDATE };

/// The state that the prize wheels share. None of it is stored. A setter raises its event even
/// when the value stays the same.
class RouletteModel : public ModelBase, public Singleton<RouletteModel> {
 public:
  /// Resets and failed attempts in the current stage.
  int tryCount() const { return _tryCount; }
  void SetTryCount(int count);
  void AddTry() { SetTryCount(_tryCount + 1); }

  /// The slot just won.
  int rewardIndex() const { return _rewardIndex; }
  void SetRewardIndex(int slot);

  /// Whether the open wheel has granted its second spin.
  bool rewardedRouletteCount() const { return _rewardedRouletteCount; }
  void SetRewardedRouletteCount(bool isRewarded);

  /// Tips taken from the first-spin wheel without a video, since the player left the lobby.
  int notWatchAdCount = 0;
  /// Whether the play screen's wheel button is showing, and so carries over to the next stage.
  bool isActivePreLevel = false;

 private:
  int _tryCount = 0;
  int _rewardIndex = 0;
  bool _rewardedRouletteCount = false;
};

}  // namespace cabinet
