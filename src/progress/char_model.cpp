/*
 * Holds the player's coins, theme, reward state and level in memory, filling them from the
 * preference store at construction. A typical setter changes the field, writes the store, mirrors
 * the value to the remote save when asked, and raises its event last, so a listener finds the new
 * value already in place. All changes of the balance end in SaveGold, whether they come from play,
 * from old tips or from the remote save. The level table loaded at the start decides when AddExp
 * raises the level.
 */
#include "progress/char_model.h"

#include <algorithm>

#include "core/asset_manager.h"
#include "core/global_data.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/host/prefs.h"
#include "progress/prefs_def.h"
#include "progress/remote_save_manager.h"

namespace cabinet {
namespace {

constexpr int MAX_GOLD_GAIN = 999'999;
// AddGold still accepts a gain at exactly this balance, so the highest reachable one is
// 100'000'000 + 999'999 = 100'999'999, which fits an int.
constexpr int MAX_GOLD = 100'000'000;
/// No gain takes a balance past this.
constexpr int MOST_GOLD = MAX_GOLD + MAX_GOLD_GAIN;

host::Prefs& Store() { return host::Prefs::inst(); }

/// A random one, with the version and variant bits of its kind.
std::string NewGuid() {
  const std::uint64_t high = Instance<Random>().Next(), low = Instance<Random>().Next();
  // The literal 4 is the version digit. Shifting `low` by 50 leaves 14 bits, at most 0x3FFF, so
  // the OR with 0x8000 gives 0x8000 to 0xBFFF and the group begins with 8, 9, a or b.
  return Format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF,
                high & 0xFFF, low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

OrderedMap<std::string, CharLevelData> ReadLevelTable(const Json& json) {
  OrderedMap<std::string, CharLevelData> table;
  for (const auto& [key, row] : json.Members()) {
    // A row may leave out "rewardCoin", which then counts as 0; the other two have no such
    // fallback.
    table.Set(key, {row.Get<int>("level"), row.Get<int>("exp"), row.Get("rewardCoin", 0)});
  }
  return table;
}

}  // namespace

void CharModel::InitModel() {
  // Drawn once and stored before it is read back, so later starts find the same id.
  if (!Store().HasKey(PrefsDef::UUID)) Store().SetString(PrefsDef::UUID, NewGuid());
  _uuid = Store().GetString(PrefsDef::UUID);
  _gold = ReadGold();
  // Has to follow ReadGold: the conversion adds to `_gold` and stores the sum, so with `_gold`
  // still 0 it would overwrite the saved balance.
  ConvertTipsToGold();
  _lastRewardDay = Store().GetInt(PrefsDef::LAST_REWARD_TIME);
  _rewardDayCount = ReadRewardDayCount();
  // The time is stored as an int of the same bits, and this cast restores values above the int
  // range.
  _onlineRewardTime = static_cast<std::uint32_t>(Store().GetInt(PrefsDef::ONLINE_REWARD_TIME));
  _isLoginRwded = Store().GetInt(PrefsDef::LB_LOGIN_RWD) > 0;
  LoadLevelData();
  _gameTheme = ReadGameTheme();
}

int CharModel::ReadGold() {
  const int gold = Store().GetInt(PrefsDef::GOLD);
  // A negative balance passes this test too and is left to GetCount.
  if (gold <= MOST_GOLD) return Store().GetCount(PrefsDef::GOLD);
  Log::Warning(
      "@CharModel \"{}\" holds {} coins, more than any balance can reach; it is kept "
      "aside, and {} remain",
      PrefsDef::GOLD, gold, MOST_GOLD);
  // Must come before SetInt, which overwrites the value that is to be kept.
  Store().SetAside(PrefsDef::GOLD);
  Store().SetInt(PrefsDef::GOLD, MOST_GOLD);
  return MOST_GOLD;
}

int CharModel::ReadRewardDayCount() {
  const int count = Store().GetInt(PrefsDef::REWARD_DAY_COUNT);
  // A count equal to the length of DAY_REWARD is refused as well. The fallback is not written
  // back, so the stored value stays until the next update.
  if (count >= 0 && count < std::ssize(GlobalData::DAY_REWARD)) return count;
  Log::Warning("@CharModel \"{}\" holds {}, which is no day of the reward; it counts as 0",
               PrefsDef::REWARD_DAY_COUNT, count);
  return 0;
}

GameTheme CharModel::ReadGameTheme() {
  const int number = Store().GetInt(PrefsDef::GAME_THEME);
  if (const auto theme = EnumFromInt<GameTheme>(number)) return *theme;
  Log::Warning("@CharModel \"{}\" holds {}, which is no theme; it is kept aside",
               PrefsDef::GAME_THEME, number);
  Store().SetAside(PrefsDef::GAME_THEME);
  return GlobalData::DEFAULT_GAME_THEME;
}

void CharModel::ConvertTipsToGold() {
  const int tips = Store().GetInt(PrefsDef::TIPS_CNT);
  if (tips < 0) {
    Log::Warning("@CharModel \"{}\" holds {} tips, which becomes 0", PrefsDef::TIPS_CNT, tips);
    Store().SetInt(PrefsDef::TIPS_CNT, 0);
  }
  if (tips < 1) return;
  // Multiplied in 64 bits, because a large stored count times the cost could overflow an int.
  const std::int64_t worth = std::int64_t{tips} * GlobalData::GAME_TIPS_COST;
  if (worth > MAX_GOLD_GAIN) {
    Log::Warning("@CharModel \"{}\" holds {} tips, worth more than the {} coins that it can give",
                 PrefsDef::TIPS_CNT, tips, MAX_GOLD_GAIN);
  }
  // This only warns: AddGold then turns the coins down, and the tips are deleted all the same.
  if (_gold > MAX_GOLD) {
    Log::Warning("@CharModel \"{}\" holds {} tips, for which a balance of {} has no room",
                 PrefsDef::TIPS_CNT, tips, _gold);
  }
  // Capped here because AddGold refuses a larger amount whole instead of trimming it.
  AddGold(static_cast<int>(std::min<std::int64_t>(worth, MAX_GOLD_GAIN)));
  // Without this the same tips would be paid out again at the next start.
  Store().DeleteKey(PrefsDef::TIPS_CNT);
}

void CharModel::LoadLevelData() {
  static constexpr char ERROR[] = "load level data error!!!";
  const auto text = AssetManager::LoadText("bundle/levelData");
  if (!text) return Log::Error(ERROR);
  // If the text cannot be read the table stays empty and `maxLevel` stays 0, so AddExp gathers
  // experience without raising the level.
  if (auto table = ReadJson(*text, ERROR, ReadLevelTable)) dicLevelData = std::move(*table);
  for (const auto& [key, row] : dicLevelData) maxLevel = std::max(maxLevel, row.level);
}

void CharModel::AddGold(int num) {
  if (num < 0) return Log::Error("error add num:{}", num);
  // A gain of 1'000'000 is dropped entirely and without a log line.
  if (num <= MAX_GOLD_GAIN && _gold <= MAX_GOLD) SaveGold(_gold + num, true);
}

void CharModel::UseGold(int num) { SaveGold(_gold - num, true); }

void CharModel::SaveGold(int gold, bool saveToRemote) {
  // Spending 80 from a balance of 50 leaves 0, not -30.
  _gold = std::max(0, gold);
  Store().SetInt(PrefsDef::GOLD, _gold);
  if (saveToRemote) RemoteSaveManager::inst().SaveGold(_gold);
  SendEvent(CharEvent::GOLDEN_UPDATE, _gold);
}

void CharModel::SetLevel(int level) {
  _level = level;
  SendEvent(CharEvent::LEVEL_UPDATE);
}

void CharModel::SetExp(int exp) {
  _exp = exp;
  SendEvent(CharEvent::EXP_UPDATE);
}

// With 90 experience in a level that needs 100, adding 30 makes 120: the level rises by one and 20
// carry over. At `maxLevel` the experience just keeps growing.
void CharModel::AddExp(int num) {
  int exp = _exp + num;
  // Read before SetLevel, which would make this the need of the next level.
  const int needed = GetLevelData(_level).exp;
  if (_level < maxLevel && exp >= needed) {
    // LEVEL_UPDATE goes out before the experience is set, so its listeners still read the old
    // exp().
    SetLevel(_level + 1);
    exp -= needed;
  }
  SetExp(exp);
}

CharLevelData CharModel::GetLevelData(int level) const {
  const CharLevelData* row = dicLevelData.Find(std::to_string(level));
  return row ? *row : CharLevelData();
}

void CharModel::SetGameTheme(GameTheme theme) {
  if (theme == _gameTheme) return;
  _gameTheme = theme;
  Store().SetInt(PrefsDef::GAME_THEME, static_cast<int>(theme));
  SendEvent(CharEvent::GAME_THEME_CHANGE);
}

int CharModel::FreeTipCnt() const { return Store().GetCount(PrefsDef::FREE_TIPS_USED_CNT); }

void CharModel::CostFreeTipOnce() {
  // Kept only in the store, with no event and no remote copy.
  Store().SetInt(PrefsDef::FREE_TIPS_USED_CNT, FreeTipCnt() + 1);
}

void CharModel::UpdateLastRewardTime(int day, bool saveToRemote) {
  _lastRewardDay = day;
  Store().SetInt(PrefsDef::LAST_REWARD_TIME, day);
  if (saveToRemote) RemoteSaveManager::inst().SaveLastRewardDay(day);
  SendEvent(CharEvent::LAST_REWARD_UPDATE, day);
}

void CharModel::UpdateRewardDayCount(int count, bool saveToRemote) {
  _rewardDayCount = count;
  Store().SetInt(PrefsDef::REWARD_DAY_COUNT, count);
  if (saveToRemote) RemoteSaveManager::inst().SaveRewardDayCount(count);
  SendEvent(CharEvent::REWARD_DAY_COUNT, count);
}

void CharModel::InitOnlineRewardTimeFromRemote(std::uint32_t time) {
  _onlineRewardTime = time;
  Store().SetInt(PrefsDef::ONLINE_REWARD_TIME, static_cast<int>(time));
  SendEvent(CharEvent::ONLINE_REWARD_UPDATE, time);
}

void CharModel::SaveLoginRwded(bool value, bool saveToRemote) {
  if (value == _isLoginRwded) return;
  _isLoginRwded = value;
  Store().SetInt(PrefsDef::LB_LOGIN_RWD, value);
  if (saveToRemote) RemoteSaveManager::inst().SaveLoginRwd(value);
  SendEvent(CharEvent::LOGIN_RWD_UPDATE, value);
}

void CharModel::InitBetaUser() {
  // Only a first launch draws, and the stored result keeps the player in the same group
  // afterwards. A player who reaches a later launch without the key is not drawn.
  if (isFirstAwake && !Store().HasKey(PrefsDef::BETA_SETTLE_COIN)) {
    Store().SetInt(PrefsDef::BETA_SETTLE_COIN, Instance<Random>().Chance(0.5));
  }
  _useSettleCoinBeta = Store().GetInt(PrefsDef::BETA_SETTLE_COIN) == 1;
}

}  // namespace cabinet
