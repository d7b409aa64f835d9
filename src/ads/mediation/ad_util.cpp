/*
 * Connects the ad units with the host game: it keeps the clock and hooks, completes a
 * configuration and supplies small calculations. Init has to come first, as it installs the hooks;
 * OnUpdate then drives the time and the request queue. FormatAdCfg fills in each unit's channel
 * and type, and GenUnit chooses the adapter from that channel.
 */
#include "ads/mediation/ad_util.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "ads/mediation/ad_req_center.h"
#include "ads/mediation/ad_unit_base.h"
#include "ads/networks/ad_colony.h"
#include "ads/networks/iron.h"
#include "ads/networks/mintegral.h"
#include "ads/networks/vendor.h"
#include "platform/base/log.h"

namespace cabinet::Ad {
namespace {

/// Both are in the order of their enumerations.
constexpr std::array AD_CHANNEL_NAME{"admob",      "facebook", "vendor", "adcolony", "mintegral",
                                     "chartboost", "baidu",    "wmad",   "iron",     ""};
constexpr std::array AD_TYPE_NAME{"banner", "interstitial", "reward.video", "native",
                                  "native.interstitial"};

// The loop ends before NONE, so NONE must directly follow the named values, and an empty name gets
// the fallback. Only the given name is lowered, which requires lower-case tables: "AdMob" matches
// entry 0, GOOGLE.
template <class Enum>
Enum FromName(std::string_view name, const auto& names, Enum fallback) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (int i = 0; i < static_cast<int>(Enum::NONE); ++i) {
    if (std::ranges::equal(name, std::string_view(names[i]), {}, lower)) return Enum(i);
  }
  return fallback;
}

// Units must have been built already; a name without a live unit counts as no match.
bool Contain(const AdGroupRawData& info, AD_TYPE type) {
  return std::ranges::any_of(info.units, [&](const AdUnitBrief& brief) {
    const ADUnitBase* unit = ADUnitBase::FetchUnit(brief.unit);
    return unit && unit->type() == type;
  });
}

// Reading and counting share this key, so scene "menu" and group "g1" meet under "menu_g1".
std::string DailyName(std::string_view sceneName, std::string_view groupName) {
  return fmt::format("{0}_{1}", sceneName, groupName);
}

}  // namespace

void ADUtil::Init(AdHost host) {
  static_cast<AdHost&>(*this) = std::move(host);
  // Comes after the assignment, which would overwrite it.
  if (!calleeADDataCollect) calleeADDataCollect = &DefaultCollectAD;
  calleeMainTicker.Add({&AdReqCenter::inst(), &AdReqCenter::OnTicker});
}

void ADUtil::OnUpdate(float secFromStar) {
  // The clock moves first, so that listeners of the tick read the new time.
  realtimeSinceStartup = secFromStar;
  calleeMainTicker();
}

void ADUtil::FormatAdCfg(AdCfg& cfg) {
  CountryDiffCvt(cfg);
  if (cfg.unitStandLoadSec > 0) _unitLoadOvertimeSec = cfg.unitStandLoadSec;
  for (AdUnitRawData& unit : cfg.units) {
    unit.adChannel = Name2AD_CHANNEL(unit.platform);
    unit.adType = Name2AD_TYPE(unit.format);
    if (unit.adChannel == AD_CHANNEL::FACEBOOK && unit.reqcd == 0) {
      unit.reqcd = FACEBOOK_ERROR_REQ_CD;
    }
  }
}

void ADUtil::CountryDiffCvt(AdCfg& cfg) const {
  for (AdSceneInfo& scene : cfg.scenes) {
    const auto country = std::ranges::find(scene.countries, curCountryCode, &AdSceneInfo::code);
    if (country != scene.countries.end()) scene.CvtDiff(*country);
  }
}

AD_CHANNEL ADUtil::Name2AD_CHANNEL(std::string_view name) {
  return FromName(name, AD_CHANNEL_NAME, AD_CHANNEL::GOOGLE);
}

AD_TYPE ADUtil::Name2AD_TYPE(std::string_view name) {
  return FromName(name, AD_TYPE_NAME, AD_TYPE::NONE);
}

std::string_view ADUtil::ChannelName(AD_CHANNEL channel) {
  return AD_CHANNEL_NAME[static_cast<int>(channel)];
}

ADUnitBase* ADUtil::GenUnit(const AdUnitRawData& info) {
  switch (info.adChannel) {
    case AD_CHANNEL::VENDORADS: return VendorAdBroker::GenUnit(info);
    case AD_CHANNEL::ADCOLONY: return AdColonyAdBroker::GenUnit(info);
    case AD_CHANNEL::MINTEGRAL: return MintegralAdBroker::GenUnit(info);
    case AD_CHANNEL::IRON: return IronAdBroker::GenUnit(info);
    // Covers GOOGLE too, so a unit with an unknown network name ends up without an adapter.
    default: return nullptr;
  }
}

bool ADUtil::ContainBanner(const AdGroupRawData& info) { return Contain(info, AD_TYPE::BANNER); }

bool ADUtil::ContainNative(const AdGroupRawData& info) { return Contain(info, AD_TYPE::NATIVE); }

LoadResult ADUtil::GetSceneCheckResult(LoadResult newResult, LoadResult old) {
  // EXIST is the floor, so one answering group lifts the scene above NO_GROUP, and CD with EXIST
  // gives CD. This relies on the order of the enumerators.
  return std::max({newResult, old, LoadResult::EXIST});
}

bool ADUtil::IsUnitLoadOvertime(float startSec) const {
  // Started at 100 with a limit of 60, a load is overtime after 160, but not yet at 160.
  return startSec > 0 && realtimeSinceStartup - startSec > _unitLoadOvertimeSec;
}

int ADUtil::FetchDailyShowCntInScene(std::string_view sceneName, std::string_view groupName) const {
  return calleeDailyShowCnt(DailyName(sceneName, groupName));
}

void ADUtil::ShowOnceInScene4DailySave(std::string_view sceneName,
                                       std::string_view groupName) const {
  calleeShowOnce4DailySave(DailyName(sceneName, groupName));
}

void ADUtil::DefaultCollectAD(const AdRecord&) {
  Log::Info(
      "Please Insert collect function from your game logic to make sure the ad data can be "
      "collected!");
}

int ADUtil::CalSmartBannerHeightInDp() const {
  const int height = ToDp(ScreenHeight);
  // A height of 400 gives 32, 401 to 719 gives 50, and 720 or more gives 90.
  if (height <= 400) return 32;
  return height < 720 ? 50 : 90;
}

int ADUtil::ToDp(int pixels) const {
  // Adding 0.5 makes the cast round to the nearest: 1080 pixels at 440 dpi, with a standard of
  // 160, give 392.7 and so 393. ScreenDpi must not be 0.
  return static_cast<int>(static_cast<float>(pixels * STANDARD_DPI) / ScreenDpi + 0.5f);
}

}  // namespace cabinet::Ad
