/*
 * Starts the remote defaults and the notification centre once, and answers callbacks from outside
 * services. Success and failure both send THIRD_DEPENDENCES_OVER, so whoever waits for it goes on
 * either way; only success also stores the country code.
 */
#include "ads/third_init.h"

#include "ads/ad_trader.h"
#include "ads/third_config.h"
#include "core/message.h"
#include "core/time_manager.h"
#include "platform/host/prefs.h"
#include "progress/prefs_def.h"
#include "progress/rmt_cfg_def.h"
#include "ui/notification_center.h"

namespace cabinet {

void ThirdInit::Init() {
  if (_isThirdSdkInit) return;
  RmtCfgDef::InitDefault();
  NotificationCenter::inst().Init();
  _isThirdSdkInit = true;
}

void ThirdInit::OnFirebaeInitCompleteEvent() {
  Message::Send(MsgType::THIRD_DEPENDENCES_OVER);
  SendUserCountryCode();
}

void ThirdInit::OnFirebaeInitFailureEvent() { Message::Send(MsgType::THIRD_DEPENDENCES_OVER); }

void ThirdInit::SendUserCountryCode() {
  host::Prefs::inst().SetInt(PrefsDef::USER_COUNTRY_CODE, 1);
}

void ThirdInit::OnFacebookDeepLinkUrlEvent(const Payload& obj) {
  const auto* url = obj.Find<std::string>();
  if (!url || url->empty()) return;
  constexpr std::string_view SEPARATOR = ThirdConfig::DEEP_LINK_SEPARATOR;
  const auto schemeEnd = url->find(SEPARATOR);
  _fbDeepLinkUrl = schemeEnd == url->npos ? *url : url->substr(schemeEnd + SEPARATOR.size());
}

void ThirdInit::OnChartBoostAdClose() {
  ADTrader::inst().HideByChartBoost(AdSceneName::SCN_BANNER);
  // Puts the move off to a later call, so it does not run inside this callback.
  TimeManager::CallLater(
      [] { ADTrader::inst().AdjustPostionByChartBoost(AdSceneName::SCN_BANNER); });
}

}  // namespace cabinet
