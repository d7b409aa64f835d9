#pragma once

#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/singleton.h"

namespace cabinet::Ad {

/// The queue of units that wait to load: heaviest first, and only so many at a time. The cap rises
/// while loads are stuck, and falls back as they answer. It outlives deployments.
class AdReqCenter : public Tracked, public Singleton<AdReqCenter> {
 public:
  /// A load starts while no more than this many run, so one more can run at once.
  static constexpr int STD_MAX_CNT = 5;

  /// Queues the unit, unless it waits already, and starts a load if there is room.
  void LoadAd(const std::string& unitCode);
  /// Looks at the queue once in every load timeout, for when no answer or request does.
  void OnTicker();

  /// The loads that have begun and not answered.
  int LoadingCount() const { return _curLoadingCnt; }

 private:
  void SortPendingList();
  /// Starts at most one load.
  void Process();
  void ConcurrentExpandsionCheck();
  void ConcurrentShrinkCheck();
  void OnUnitFeedback();

  int _maxCnt = STD_MAX_CNT;
  std::vector<std::string> _lstPendingUnitCode;
  int _curLoadingCnt = 0;
  float _lastReqTimeMark = 0;
  float _lastProcessCheckTime = 0;
};

}  // namespace cabinet::Ad
