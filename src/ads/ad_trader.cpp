/*
 * Looks up a scene by name for each request and forwards the call to it, doing nothing when there
 * is none. Deploy brings in the configuration and hands it to the networks and then to the ad
 * center. Rewarded videos take another path: they touch no scene and answer the caller directly.
 */
#include "ads/ad_trader.h"

#include "ads/mediation/ad_center.h"
#include "ads/mediation/ad_scene_base.h"
#include "ads/networks/ad_colony.h"
#include "ads/networks/iron.h"
#include "ads/networks/mintegral.h"
#include "ads/networks/vendor.h"

namespace cabinet {

using namespace ADExternalHandleDef;
using Ad::ADSceneBase;

void ADTrader::Deploy(std::string_view cfgJson) {
  // Stored before parsing, so a rejected text is kept here while _cfgAd still holds the last
  // accepted configuration.
  _strCacheTest = cfgJson;
  auto cfg = Ad::ParseAdCfg(_strCacheTest);
  if (!cfg) return;
  _cfgAd = std::move(*cfg);
  // Formats the stored configuration in place before the networks and the center receive it, so
  // both work from the same formatted values.
  Ad::ADUtil::inst().FormatAdCfg(_cfgAd);
  InitMobs();
  Ad::ADCenter::inst().DeployAd(_cfgAd);
}

void ADTrader::InitMobs() {
  Ad::VendorAdBroker::InitMob(_cfgAd);
  Ad::AdColonyAdBroker::InitMob(_cfgAd);
  Ad::MintegralAdBroker::InitMob(_cfgAd);
  Ad::IronAdBroker::InitMob(_cfgAd);
}

bool ADTrader::IsAvaiable(std::string_view) const { return true; }

void ADTrader::Load(std::string_view sceneName) {
  if (auto* scene = ADSceneBase::FetchScene(sceneName)) scene->LoadGroup();
}

void ADTrader::Show(std::string_view sceneName) {
  if (auto* scene = ADSceneBase::FetchScene(sceneName)) scene->Show();
}

void ADTrader::Show(std::string_view sceneName, calleeVoid2Void calleeClose) {
  auto* scene = ADSceneBase::FetchScene(sceneName);
  if (!scene) return;
  // Set before Show, so that the callback is in place even if the ad closes during that call.
  scene->calleeClose = std::move(calleeClose);
  scene->Show();
}

void ADTrader::Show(std::string_view, const calleeBool2Void& calleeVideoClose) {
  // Runs inside the call, so the caller must have finished its own preparations before asking for
  // the video.
  calleeVideoClose(true);
}

void ADTrader::ShowNative(std::string_view sceneName,
                          const calleeFetchNative2Show& calleeShowNative) {
  if (auto* scene = ADSceneBase::FetchScene(sceneName)) scene->ShowNative(calleeShowNative);
}

void ADTrader::ShowBanner(std::string_view sceneName) {
  if (auto* scene = ADSceneBase::FetchScene(sceneName)) scene->ShowBanner();
}

void ADTrader::HideBanner(std::string_view sceneName) {
  if (auto* scene = ADSceneBase::FetchScene(sceneName)) scene->HideBanner();
}

void ADTrader::HideByChartBoost(std::string_view sceneName) {
  if (auto* scene = ADSceneBase::FetchScene(sceneName)) scene->HideByChartBoost();
}

void ADTrader::AdjustPostionByChartBoost(std::string_view sceneName) {
  if (auto* scene = ADSceneBase::FetchScene(sceneName)) scene->AdjustPostionByChartBoost();
}

}  // namespace cabinet
