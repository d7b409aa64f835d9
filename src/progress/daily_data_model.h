#pragma once

#include "core/model_base.h"
#include "platform/base/singleton.h"
#include "platform/host/calendar.h"

namespace cabinet {

enum class DailyEvent {
  DAILY_VIDEO_UPDATE,
  /// The first start of a day. It carries the streak, an int, when that is the longest yet.
  DAILY_LOGIN,
  IN_GAME_WATCH_VIDEO_UPDATE,
};

struct DailyData {
  /// The day that the counters belong to.
  int dayOfYear = 0;
  /// Rewarded videos still on offer today.
  int dailyVideo = 0;
  /// The login streak.
  int consecutiveDay = 0;
  /// On how many days the app was started.
  int totalDay = 0;
  bool isShowedScoreAuto = false;
  int inGameWatchVideoCnt = 0;
  int adNativeInterstitialTrapCnt = 0;
  int fbNativeAdTrapCnt = 0;
  /// Prize-wheel coins taken without a video.
  int rouletteCoinNotWatchAd = 0;
};

/// The counters that begin again each day, and the login streak. A new day is noticed only at the
/// start of the app.
class DailyDataModel : public ModelBase, public Singleton<DailyDataModel> {
 public:
  /// Loads the record, and turns it over to today when it is another day's.
  void Init();
  void SaveDailyData() const;

  const DailyData& dailyData() const { return _dailyData; }

  int WatchVideoCntInGame() const { return _dailyData.inGameWatchVideoCnt; }
  void WatchOneVideoInGame();

  int rouletteCoinNotWatchAd() const { return _dailyData.rouletteCoinNotWatchAd; }
  void SetRouletteCoinNotWatchAd(int count);

  void OnNativeInterstitialDailyTrap();
  void OnFbNativeAdDailyTrap();

 private:
  void AnnounceLogin();
  /// Gives whether the record changed.
  bool LimitStreaks(const host::DateTime& now);

  DailyData _dailyData;
};

}  // namespace cabinet
