/*
 * Connects the ad library to the app's screen, dispatcher, preferences and analytics. Starting the
 * component claims the shared instance, and each update then drives the library's clock. InitAd
 * hands over the hooks through which the library calls back, and AppStart preloads placements and
 * begins the banner ticker. Show counts live in the preferences and cooldowns in the library's
 * monitor, so the agent itself keeps just its two run-once flags and the last game joined.
 */
#include "ads/ad_agent.h"

#include "ads/ad_labor.h"
#include "ads/ad_trader.h"
#include "ads/game_analytics.h"
#include "ads/mediation/ad_monitor.h"
#include "ads/mediation/ad_util.h"
#include "core/screen_adapt_util.h"
#include "core/time_manager.h"
#include "core/time_tool.h"
#include "platform/base/log.h"
#include "platform/engine/camera.h"
#include "platform/engine/object_template.h"
#include "platform/host/dispatcher.h"
#include "platform/host/prefs.h"
#include "platform/host/screen.h"
#include "progress/daily_data_model.h"
#include "progress/prefs_def.h"

namespace cabinet {
namespace {

constexpr float BANNER_RELOAD_SECONDS = 30;
constexpr char IRON_EVENT_RECEIVER[] = "Prefabs/IronSourceEventsPrefab";

// DailyShowCnt and ShowOnce4DailySave both build their key here, so they read and write the same
// entry.
std::string DailyKey(const std::string& name) { return Format(PrefsDef::AD_KEY_SYMBLE, name); }

// The arguments are positional, so their order has to follow the parameters of
// GameAnalytics::CollectAdData.
void SendToAnalytics(const Ad::AdRecord& r) {
  GameAnalytics::inst().CollectAdData(r.strEvent, r.source, r.unit, r.reason, r.loadSec, r.game,
                                      r.fcnt, r.ftotal, r.scene, r.group);
}

}  // namespace

engine::Camera* AdCamera::FetchMainCamera() { return engine::Camera::Stage(); }

// The shared slot that OnStart fills. It can be null, so callers have to check it.
AdAgent* AdAgent::inst() { return Instance<Handle<AdAgent>>(); }

void AdAgent::OnStart() {
  // Returns before the slot is written, so a later agent neither replaces the first nor creates a
  // second event receiver.
  if (inst() && inst() != this) return GetObject()->Dispose();
  Instance<Handle<AdAgent>>() = this;
  GetObject()->MakePersistent();
  // When the template does not load, the agent goes on without a receiver. Otherwise the receiver
  // is placed under this agent's object, which has just been made persistent.
  if (auto receiver = engine::Resources::inst().Load<engine::ObjectTemplate>(IRON_EVENT_RECEIVER)) {
    receiver->Instantiate(GetObject());
  }
}

// Passes the time since startup, not the length of the frame, so the library gets a running clock.
void AdAgent::OnUpdate(float) { Ad::ADUtil::inst().OnUpdate(TimeHelper::realtimeSinceStartup()); }

void AdAgent::InitAd() {
  // Sets the flag and tests its old value in one step, so a second call leaves the hooks alone.
  // AppStart guards itself in the same way.
  if (std::exchange(_hasInit, true)) return;
  const host::Screen& screen = host::Screen::inst();
  // The capture refers to the dispatcher singleton itself, not to a local variable, because the
  // hook is called long after InitAd has returned.
  const auto post = [&dispatcher = host::Dispatcher::inst()](std::function<void()> work) {
    dispatcher.Post(std::move(work));
  };
  Ad::ADUtil& util = Ad::ADUtil::inst();
  util.Init(
      {.rootObj = GetObject(),
       .rootMono = this,
       .ScreenWidth = screen.size.x,
       .ScreenHeight = screen.size.y,
       .ScreenDpi = screen.dpi,
       .calleeMainThread = {UNOWNED, post},
       .calleeFetchMainCamera = &AdCamera::FetchMainCamera,
       .calleeADDataCollect = &SendToAnalytics,
       .STANDARD_DPI = ScreenAdaptUtil::StandDpi,
       .screenCutoutSize = ScreenAdaptUtil::HasCutoutInScreen ? ScreenAdaptUtil::CutoutSize() : 0});
  util.calleeShowOnce4DailySave = &ShowOnce4DailySave;
  util.calleeDailyShowCnt = &DailyShowCnt;
  util.calleeVideoStateChange = &AdLabor::OnVideoStateChange;
  util.calleeNativeInterstitialTrap = &NeedTrapNativeInterstitial;
  util.calleeNativeInterstitialCatchOnce = &OnNativeInterstitialCatchOnce;
  // The one hook here bound to this agent, because it reads lastJoinGame. The hooks set just above
  // it are free or static functions.
  util.calleeLastGameName = {this, &AdAgent::FetchLastGameName};
  ADTrader::inst().InitAd();
}

void AdAgent::AppStart() {
  if (std::exchange(_isStart, true)) return;
  AdLabor::OnAppStartCheck();
  TimeManager::Add(BANNER_RELOAD_SECONDS, {this, &AdAgent::OnAdCheckTicker}, true, this);
}

void AdAgent::OnAdCheckTicker() { ADTrader::inst().Load(AdSceneName::SCN_BANNER); }

int AdAgent::DailyShowCnt(const std::string& name) {
  return host::Prefs::inst().GetCount(DailyKey(name));
}

void AdAgent::ShowOnce4DailySave(const std::string& name) {
  // Reads the count and stores it one higher: a stored 2 becomes 3.
  host::Prefs::inst().SetInt(DailyKey(name), DailyShowCnt(name) + 1);
}

void AdAgent::OnNativeInterstitialCatchOnce() {
  DailyDataModel::inst().OnNativeInterstitialDailyTrap();
}

void AdAgent::MarkGroupsOnCD() { Ad::AdMonitor::inst().SetGlobalGroupShowSec(Ad::AdMonitor::NOW); }

void AdAgent::ClearGroupsCD() { Ad::AdMonitor::inst().SetGlobalGroupShowSec(0); }

int AdAgent::ItstShowedTotalCnt() { return Ad::AdMonitor::inst().InterstitialShowedCnt(); }

void AdAgent::CollectAdData(const Ad::AdRecord& record) {
  Log::Info("CollectAdData e: [{}] source : [{}] uint:[{}] r: [{}] + loadSec : [{}] game : [{}]",
            record.strEvent, record.source, record.unit, record.reason, record.loadSec,
            record.game);
}

}  // namespace cabinet
