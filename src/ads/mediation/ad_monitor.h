#pragma once

#include <map>

#include "ads/mediation/ad_types.h"
#include "platform/base/singleton.h"

namespace cabinet::Ad {

/// What the library remembers across scenes and deployments: cooldowns and show counts.
///
/// A cooldown is known by its length in seconds, `itvSec`, so groups of equal cooldown share it.
/// A length below 1 is no cooldown.
class AdMonitor : public Singleton<AdMonitor> {
 public:
  /// For `SetGlobalGroupShowSec`.
  static constexpr float NOW = -1;

  /// A fresh cooldown lasts until the clock reads twice its length.
  void OnGroupInit(int itvSec);
  /// Each restarts the cooldown.
  void OnGroupShow(int itvSec);
  void OnGroupClose(int itvSec) { OnGroupShow(itvSec); }
  bool InGlobalGroupShowCD(int itvSec) const;
  /// Makes every cooldown count from that time.
  void SetGlobalGroupShowSec(float startupTimeInSec);

  void OnUnitShow(AD_TYPE type);
  void OnUnitClose(AD_TYPE type);
  /// Since the start.
  int InterstitialShowedCnt() const { return _totalCntInterstitial; }

  void Reset() { *this = {}; }

  /// Shown and not yet closed.
  int VideoShowingCnt = 0;
  int InterstitialShowingCnt = 0;

 private:
  std::map<int, float> _dictGlobalGroupLastShowSec;
  int _totalCntVideo = 0;
  int _totalCntInterstitial = 0;
  int _totalCntNative = 0;
};

}  // namespace cabinet::Ad
