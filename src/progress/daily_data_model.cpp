/*
 * Keeps the day's counters and the login streak as one JSON record in the preference store. Init
 * reads and checks the record, keeps it if it belongs to today, and otherwise builds today's from
 * it, limits the streak, saves and announces the login. After that, each change to a counter saves
 * the whole record again. The longest streak lives under a key of its own and decides whether the
 * login event carries a number.
 */
#include "progress/daily_data_model.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <type_traits>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/host/calendar.h"
#include "progress/prefs_def.h"
#include "progress/stored_json.h"

namespace cabinet {
namespace {

constexpr int DAILY_VIDEOS = 5;
// Bounds a stored field in both directions, which leaves ample room for the additions made later
// without overflowing an int.
constexpr int MOST = 1'000'000;

// Reading and saving both walk this list, so a field missing here is neither loaded nor stored.
// The names are the keys in the saved JSON; changing one loses the value saved under the old name.
void ForEachField(auto& data, auto visit) {
  visit("dayOfYear", data.dayOfYear);
  visit("dailyVideo", data.dailyVideo);
  visit("consecutiveDay", data.consecutiveDay);
  visit("totalDay", data.totalDay);
  visit("isShowedScoreAuto", data.isShowedScoreAuto);
  visit("inGameWatchVideoCnt", data.inGameWatchVideoCnt);
  visit("adNativeInterstitialTrapCnt", data.adNativeInterstitialTrapCnt);
  visit("fbNativeAdTrapCnt", data.fbNativeAdTrapCnt);
  visit("rouletteCoinNotWatchAd", data.rouletteCoinNotWatchAd);
}

DailyData ReadDailyData(const Json& json) {
  DailyData data;
  ForEachField(data, [&](const char* name, auto& field) {
    // The field's own default is the fallback for a key that is absent.
    field = json.Get(name, field);
    // Widened first, because the absolute value of the lowest int does not fit an int.
    Require(std::abs(std::int64_t{field}) <= MOST, "\"{}\" is out of range", name);
  });
  // A record without a day keeps the default 0 and fails here; 366 is the last day of a leap year.
  Require(data.dayOfYear >= 1 && data.dayOfYear <= 366, "{} is not a day", data.dayOfYear);
  ForEachField(data, [&](const char* name, auto& field) {
    // Leaves out the bool, which cannot be negative.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>) {
      if (field >= 0) return;
      Log::Warning("@DailyDataModel \"{}\" counts {} in \"{}\", which becomes 0",
                   PrefsDef::DAILY_DATA, field, name);
      field = 0;
    }
  });
  return data;
}

/// The gap is negative across New Year, which leaves the streak as it is.
DailyData TurnOver(const DailyData& old, int today) {
  const int gap = today - old.dayOfYear;
  // With a streak of 4 stored on day 41, day 42 makes it 5 and day 43 makes it 0. The fields not
  // named here return to their defaults.
  return {.dayOfYear = today,
          .dailyVideo = DAILY_VIDEOS,
          .consecutiveDay = gap >= 2 ? 0 : old.consecutiveDay + (gap == 1 ? 1 : 0),
          .totalDay = old.totalDay + 1};
}

/// The days from the first start to today, both counted, which no streak can outrun. Nothing is
/// known before the first start has been stored, or when the clock is behind it.
std::optional<int> DaysSinceFirstStart(const host::DateTime& now) {
  const auto& prefs = host::Prefs::inst();
  if (!prefs.HasKey(PrefsDef::FIRST_AWAKE_TIME)) return std::nullopt;
  const auto seconds = ParseNumber<std::uint32_t>(prefs.GetString(PrefsDef::FIRST_AWAKE_TIME));
  if (!seconds) return std::nullopt;
  // A first start today gives 1 and one yesterday gives 2.
  const int days = now.DayNumber() - host::DateTime::FromUtcSeconds(*seconds).DayNumber() + 1;
  return days >= 1 ? std::optional(days) : std::nullopt;
}

}  // namespace

void DailyDataModel::Init() {
  const host::DateTime now = host::Calendar::inst().Now();
  const int today = now.DayOfYear();
  const auto stored = ReadStoredJson(PrefsDef::DAILY_DATA, ReadDailyData);
  if (stored && stored->dayOfYear == today) {
    _dailyData = *stored;
    // A second start on the same day announces nothing, and writes the record only if the limit
    // changed it.
    if (LimitStreaks(now)) SaveDailyData();
    return;
  }
  _dailyData = TurnOver(stored.value_or(DailyData{.dayOfYear = today, .consecutiveDay = 1}), today);
  // Limited before saving and announcing, so that neither the record nor the longest streak takes
  // in an impossible value.
  LimitStreaks(now);
  SaveDailyData();
  AnnounceLogin();
}

// On the third day since the first start, a streak of 10 comes down to 3. The longest streak is
// stored here at once, so the result speaks only of the record, which the caller must save.
bool DailyDataModel::LimitStreaks(const host::DateTime& now) {
  const std::optional<int> days = DaysSinceFirstStart(now);
  if (!days) return false;
  auto& prefs = host::Prefs::inst();
  if (const int longest = prefs.GetInt(PrefsDef::CONSECUTIVE_DAY); longest > *days) {
    Log::Warning(
        "@DailyDataModel \"{}\" holds {}, a streak longer than the {} day(s) from the first "
        "start to today, and comes down to that",
        PrefsDef::CONSECUTIVE_DAY, longest, *days);
    prefs.SetInt(PrefsDef::CONSECUTIVE_DAY, *days);
  }
  if (_dailyData.consecutiveDay <= *days) return false;
  Log::Warning(
      "@DailyDataModel \"{}\" counts {} in \"consecutiveDay\", a streak longer than the {} "
      "day(s) from the first start to today, and comes down to that",
      PrefsDef::DAILY_DATA, _dailyData.consecutiveDay, *days);
  _dailyData.consecutiveDay = *days;
  return true;
}

void DailyDataModel::AnnounceLogin() {
  auto& prefs = host::Prefs::inst();
  const int streak = _dailyData.consecutiveDay;
  // Equalling the longest streak is not enough: 5 against 5 sends the bare event, while 6 is
  // stored and sent along.
  if (streak <= prefs.GetInt(PrefsDef::CONSECUTIVE_DAY)) return SendEvent(DailyEvent::DAILY_LOGIN);
  prefs.SetInt(PrefsDef::CONSECUTIVE_DAY, streak);
  SendEvent(DailyEvent::DAILY_LOGIN, streak);
}

void DailyDataModel::SaveDailyData() const {
  Json json = Json::Object();
  ForEachField(_dailyData, [&](const char* name, auto field) { json.Set(name, field); });
  host::Prefs::inst().SetString(PrefsDef::DAILY_DATA, json.Dump());
}

void DailyDataModel::WatchOneVideoInGame() {
  ++_dailyData.inGameWatchVideoCnt;
  SaveDailyData();
  SendEvent(DailyEvent::IN_GAME_WATCH_VIDEO_UPDATE);
}

void DailyDataModel::SetRouletteCoinNotWatchAd(int count) {
  _dailyData.rouletteCoinNotWatchAd = count;
  SaveDailyData();
}

void DailyDataModel::OnNativeInterstitialDailyTrap() {
  ++_dailyData.adNativeInterstitialTrapCnt;
  SaveDailyData();
}

void DailyDataModel::OnFbNativeAdDailyTrap() {
  ++_dailyData.fbNativeAdTrapCnt;
  SaveDailyData();
}

}  // namespace cabinet
