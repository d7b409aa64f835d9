/*
 * Keeps a time mark for each cooldown length, and counts of shown ads. A show or close moves the
 * mark to the present, and a length is cooling down while less than that many seconds have passed
 * since its mark.
 */
#include "ads/mediation/ad_monitor.h"

#include "ads/mediation/ad_util.h"

namespace cabinet::Ad {
namespace {

float Now() { return ADUtil::inst().realtimeSinceStartup; }

}  // namespace

void AdMonitor::OnGroupInit(int itvSec) {
  // For 30 the mark is 30, so the cooldown ends when the clock reads 60.
  if (itvSec >= 1) _dictGlobalGroupLastShowSec[itvSec] = static_cast<float>(itvSec);
}

void AdMonitor::OnGroupShow(int itvSec) {
  if (itvSec >= 1) _dictGlobalGroupLastShowSec[itvSec] = Now();
}

bool AdMonitor::InGlobalGroupShowCD(int itvSec) const {
  if (itvSec < 1) return false;
  const auto bucket = _dictGlobalGroupLastShowSec.find(itvSec);
  // A length not yet entered counts from 0, so 30 cools down until the clock reads 30.
  const float since = bucket == _dictGlobalGroupLastShowSec.end() ? 0 : bucket->second;
  return Now() - since < static_cast<float>(itvSec);
}

void AdMonitor::SetGlobalGroupShowSec(float startupTimeInSec) {
  for (auto& [itvSec, since] : _dictGlobalGroupLastShowSec) {
    since = startupTimeInSec == NOW ? Now() : startupTimeInSec;
  }
}

void AdMonitor::OnUnitShow(AD_TYPE type) {
  if (type == AD_TYPE::INTERSTITIAL) {
    ++InterstitialShowingCnt;
    ++_totalCntInterstitial;
  } else if (type == AD_TYPE::VIDEO) {
    ++VideoShowingCnt;
    ++_totalCntVideo;
  } else if (type == AD_TYPE::NATIVE) {
    ++_totalCntNative;
  }
}

void AdMonitor::OnUnitClose(AD_TYPE type) {
  // Each close must match one earlier show, or the count goes below zero.
  if (type == AD_TYPE::INTERSTITIAL) --InterstitialShowingCnt;
  if (type == AD_TYPE::VIDEO) --VideoShowingCnt;
}

}  // namespace cabinet::Ad
