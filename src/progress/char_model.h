#pragma once

#include <cstdint>
#include <string>

#include "core/game_theme.h"
#include "core/model_base.h"
#include "platform/base/ordered_map.h"
#include "platform/base/singleton.h"

namespace cabinet {

/// What `CharModel` raises, with the new value where one is named.
enum class CharEvent {
  EXP_UPDATE,
  LEVEL_UPDATE,
  GOLDEN_UPDATE,  // int
  TIPS_CNT_UPDATE,
  AD_TO_TIPS_CNT_UPDATE,
  LAST_REWARD_UPDATE,    // int
  REWARD_DAY_COUNT,      // int
  ONLINE_REWARD_UPDATE,  // std::uint32_t
  LOGIN_RWD_UPDATE,      // bool
  GAME_THEME_CHANGE = 10,
};

/// One row of "bundle/levelData".
struct CharLevelData {
  int level = 0;
  /// The experience that fills this level.
  int exp = 0;
  /// Paid when the player leaves this level for the next.
  int rewardCoin = 0;
};

/// A level with the experience around it.
struct CharLevelStruct {
  int level = 0, allExp = 0, currLevelExp = 0, lastLevelNeedExp = 0, nextLevelNeedExp = 0;
};

namespace ChName {
inline constexpr char CH[] = "store";
}

/// The player record. Everything is read from the preference store when it is made and written as
/// it changes, except level and experience, which the lobby works out from the stages won.
class CharModel : public ModelBase, public Singleton<CharModel> {
 public:
  CharModel() { InitModel(); }

  /// Never negative.
  int gold() const { return _gold; }
  /// Refuses a negative or absurd amount, and anything on top of an absurd balance.
  void AddGold(int num);
  /// Never refuses: check the balance first.
  void UseGold(int num);

  int level() const { return _level; }
  /// Within the current level.
  int exp() const { return _exp; }
  void SetLevel(int level);
  void SetExp(int exp);
  /// Rises by one level at most. Paying for the level is up to the caller.
  void AddExp(int num);
  /// The level's row, or one of zeros when the table has none.
  CharLevelData GetLevelData(int level) const;

  GameTheme gameTheme() const { return _gameTheme; }
  void SetGameTheme(GameTheme theme);

  /// How many of the free tips are used up.
  int FreeTipCnt() const;
  void CostFreeTipOnce();

  /// The seven-day reward: the day of its last claim, and how many days of this round are claimed.
  int lastRewardDay() const { return _lastRewardDay; }
  int rewardDayCount() const { return _rewardDayCount; }
  void UpdateLastRewardTime(int day, bool saveToRemote = true);
  void UpdateRewardDayCount(int count, bool saveToRemote = true);

  std::uint32_t onlineRewardTime() const { return _onlineRewardTime; }
  bool isLoginRwded() const { return _isLoginRwded; }
  void SaveLoginRwded(bool value, bool saveToRemote = true);

  const std::string& uuid() const { return _uuid; }

  /// The test group for the wording of the level-complete offer.
  bool useSettleCoinBeta() const { return _useSettleCoinBeta; }
  /// Draws the group on the first launch, and reads it on the others. Set `isFirstAwake` first.
  void InitBetaUser();

  /// These take a value from the remote save, without mirroring it back.
  void InitGoldFromRemote(int gold) { SaveGold(gold, false); }
  void InitLastRewardTimeFromRemote(int day) { UpdateLastRewardTime(day, false); }
  void InitRewardDayCountFromRemote(int count) { UpdateRewardDayCount(count, false); }
  void InitOnlineRewardTimeFromRemote(std::uint32_t time);

  /// By the level in decimal.
  OrderedMap<std::string, CharLevelData> dicLevelData;
  int maxLevel = 0;
  /// Whether this is the very first launch.
  bool isFirstAwake = false;

 private:
  void InitModel();
  void ConvertTipsToGold();
  static int ReadGold();
  static int ReadRewardDayCount();
  static GameTheme ReadGameTheme();
  void LoadLevelData();
  void SaveGold(int gold, bool saveToRemote);

  std::string _uuid;
  int _gold = 0;
  int _level = 0, _exp = 0;
  int _lastRewardDay = 0, _rewardDayCount = 0;
  std::uint32_t _onlineRewardTime = 0;
  GameTheme _gameTheme = GameTheme::NORMAL;
  bool _isLoginRwded = false;
  bool _useSettleCoinBeta = false;
};

}  // namespace cabinet
