/*
 * Queues units for loading, heaviest weight first, and limits how many load at once. `LoadAd`, the
 * ticker and each load's feedback lead to `Process`, which takes at most one unit from the queue
 * per call. The limit grows when loads seem stuck, and feedback brings it back towards
 * `STD_MAX_CNT`.
 */
#include "ads/mediation/ad_req_center.h"

#include <algorithm>

#include "ads/mediation/ad_center.h"
#include "ads/mediation/ad_unit_base.h"
#include "ads/mediation/ad_util.h"

namespace cabinet::Ad {

void AdReqCenter::LoadAd(const std::string& unitCode) {
  if (std::ranges::count(_lstPendingUnitCode, unitCode) > 0) return;
  _lstPendingUnitCode.push_back(unitCode);
  SortPendingList();
  Process();
}

void AdReqCenter::OnTicker() {
  const ADUtil& util = ADUtil::inst();
  if (_lastProcessCheckTime <= 0) _lastProcessCheckTime = util.realtimeSinceStartup;
  if (!util.IsUnitLoadOvertime(_lastProcessCheckTime)) return;
  _lastProcessCheckTime = util.realtimeSinceStartup;
  Process();
}

void AdReqCenter::SortPendingList() {
  std::ranges::stable_sort(_lstPendingUnitCode, [](const auto& first, const auto& second) {
    return ADCenter::inst().SortReq(first, second);
  });
}

void AdReqCenter::Process() {
  // A new deployment may have done away with a unit while it waited.
  std::erase_if(_lstPendingUnitCode, [](auto& code) { return !ADUnitBase::FetchUnit(code); });
  if (_lstPendingUnitCode.empty()) return;
  ConcurrentExpandsionCheck();
  if (_curLoadingCnt > _maxCnt) return;

  ADUnitBase* unit = ADUnitBase::FetchUnit(_lstPendingUnitCode.front());
  // The queue and the count are updated before `BeginLoad`, since feedback given at once would
  // come back into `Process`.
  _lstPendingUnitCode.erase(_lstPendingUnitCode.begin());
  ++_curLoadingCnt;
  _lastReqTimeMark = ADUtil::inst().realtimeSinceStartup;
  unit->BeginLoad({this, &AdReqCenter::OnUnitFeedback});
}

void AdReqCenter::ConcurrentExpandsionCheck() {
  // With a limit of 3, three loads running and the last request overtime, the limit becomes 4, so
  // that stuck loads do not block the queue.
  if (_curLoadingCnt >= _maxCnt && ADUtil::inst().IsUnitLoadOvertime(_lastReqTimeMark)) ++_maxCnt;
}

void AdReqCenter::ConcurrentShrinkCheck() {
  if (_maxCnt > STD_MAX_CNT) --_maxCnt;
}

void AdReqCenter::OnUnitFeedback() {
  // The count holds only if each started load feeds back exactly once.
  --_curLoadingCnt;
  ConcurrentShrinkCheck();
  Process();
}

}  // namespace cabinet::Ad
