#pragma once

#include <string>
#include <string_view>

#include "ads/mediation/ad_cfg.h"
#include "ads/mediation/ad_external_handle_def.h"
#include "ads/mediation/ad_record.h"
#include "platform/base/event.h"
#include "platform/base/singleton.h"

namespace cabinet::engine {
class Component;
class SceneObject;
}  // namespace cabinet::engine

namespace cabinet::Ad {

/// What a scene or group did when asked to preload, by rising importance.
enum class LoadResult {
  NO_GROUP,
  /// Nothing needed loading.
  EXIST,
  /// What needed loading has to wait.
  CD,
  /// A load was requested.
  ADD,
};

/// What the host tells the library when it starts it.
struct AdHost {
  engine::SceneObject* rootObj = nullptr;
  engine::Component* rootMono = nullptr;
  /// In pixels.
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  float ScreenDpi = 160;
  ADExternalHandleDef::calleeMainThread calleeMainThread;
  ADExternalHandleDef::calleeFetchMainCamera calleeFetchMainCamera;
  ADExternalHandleDef::calleeCollectAD calleeADDataCollect;
  std::string curCountryCode;
  int STANDARD_DPI = 160;
  bool BannerCreateHide = false;
  int screenCutoutSize = 0;
};

/// The library's only view of the game: a clock, some facts and hooks. An unset hook does nothing.
class ADUtil : public AdHost, public Singleton<ADUtil> {
 public:
  /// Facebook's request cooldown, in seconds, where the document gives none.
  static constexpr float FACEBOOK_ERROR_REQ_CD = 35;

  /// Must come before a deployment, whose units report through the main-thread hook.
  void Init(AdHost host);
  /// Sets the clock and ticks. The host calls it every frame.
  void OnUpdate(float secFromStar);

  /// Applies the country's overrides, takes over the load timeout, and completes the units.
  void FormatAdCfg(AdCfg& cfg);
  void CountryDiffCvt(AdCfg& cfg) const;
  /// In any letter case. An unknown name means `GOOGLE`.
  static AD_CHANNEL Name2AD_CHANNEL(std::string_view name);
  /// In any letter case. An unknown name means `NONE`.
  static AD_TYPE Name2AD_TYPE(std::string_view name);
  /// Empty for `NONE`.
  static std::string_view ChannelName(AD_CHANNEL channel);

  /// The unit of the record's network and format, or null when there is no adapter for those.
  static ADUnitBase* GenUnit(const AdUnitRawData& info);
  /// Whether the group names an existing unit of that format.
  static bool ContainBanner(const AdGroupRawData& info);
  static bool ContainNative(const AdGroupRawData& info);
  /// Sums up two groups' answers.
  static LoadResult GetSceneCheckResult(LoadResult newResult, LoadResult old);

  /// Whether more than the load timeout has passed since that time. A time of 0 or less is none.
  bool IsUnitLoadOvertime(float startSec) const;
  int FetchDailyShowCntInScene(std::string_view sceneName, std::string_view groupName) const;
  void ShowOnceInScene4DailySave(std::string_view sceneName, std::string_view groupName) const;
  /// The number of the game last entered, or −1.
  int LastGame() const { return calleeLastGameName ? calleeLastGameName() : -1; }
  engine::Camera* validCamera4NativeAd() const { return calleeFetchMainCamera(); }
  /// Stands in for a host's analytics, and asks for them in the log.
  static void DefaultCollectAD(const AdRecord& record);

  /// A banner's place, in device-independent units.
  int BannerWidthInDp() const { return ToDp(ScreenWidth); }
  int BannerBottomPosInDp() const { return ToDp(ScreenHeight) - 50; }
  int CalSmartBannerHeightInDp() const;

  /// For networks that need telling about cut-outs or test devices. None of ours does.
  static void FixNativePosWithScreenCutSize(engine::SceneObject* /*holder*/, int /*fix*/) {}
  static void DevAdmobTestDevice(std::string_view /*device*/) {}
  static void DevFbTestDevice(std::string_view /*device*/) {}

  /// The library's clock, in seconds.
  float realtimeSinceStartup = 0;
  Event<> calleeMainTicker;
  ADExternalHandleDef::calleeBool2Void calleeVideoStateChange;
  ADExternalHandleDef::calleeVoid2Int calleeLastGameName;
  ADExternalHandleDef::calleeString2Int calleeDailyShowCnt;
  ADExternalHandleDef::calleeStr2Void calleeShowOnce4DailySave;
  ADExternalHandleDef::calleeVoid2Bool calleeNativeInterstitialTrap;
  ADExternalHandleDef::calleeVoid2Void calleeNativeInterstitialCatchOnce;

 private:
  int ToDp(int pixels) const;

  float _unitLoadOvertimeSec = 60;
};

}  // namespace cabinet::Ad
