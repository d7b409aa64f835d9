#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/payload.h"
#include "platform/base/event.h"
#include "platform/base/singleton.h"

namespace cabinet::ThirdSdk {

enum class THIRD_EVENT_TYPE {
  TET_FIREBASE_CHECK_DEPENDENCIES,
  TET_FIREBASE_INIT_COMPLETE,
  TET_FIREBASE_INIT_FAILURE,
  TET_FIREBASE_LOGIN_UPDATE,
  TET_FIREBASE_LOGIN_SUCCESS,
  TET_FIREBASE_LOGOUT,
  TET_FIREBASE_DEEP_LINK_URL,
  TET_FB_INIT_COMPLETE,
  TET_FB_LOGIN_SUCCESS,
  TET_FB_SHARE,
  TET_FB_INVITE,
  TET_FB_DEEP_LINK_URL,
  TET_FCM_MESSAGE = 16,
  TET_NOTIFICATIONS_CLICK,
  TET_NOTIFICATIONS_MESSAGE,
  TET_REMOTE_CONFIG_SUCCESS,
  TET_FIREBASE_GET_USER_DATA,
  TET_GOOGLE_LOGIN_FAILURE,
  TET_UMENG_INIT_COMPLETE,
  TET_CHARTBOOST_AD_CLOSE,
  TET_BAIDUAD_NOTIFY,
  TET_APPSFLYER_DEEP_LINK_URL,
};

/// A local notification that was tapped.
struct UTNotifyData {
  int Id = 0;
  std::map<std::string, std::string> Data;
};

/// A push message.
struct FcmData {
  std::string NotifyBody;
  std::map<std::string, std::string> Data;
};

using CheckSendAnalyticsEventCallback = Delegate<bool(std::string_view eventName)>;
/// Has an action run on the main thread. It is called from any thread.
using ThirdEventMainThread = std::function<void(std::function<void()>)>;

/// Brings the callbacks of outside services onto the main thread. Only `SendEvent` may be called
/// from other threads, and only after `Init`; until then events are dropped.
class ThirdEvent : public Singleton<ThirdEvent> {
 public:
  void Init(ThirdEventMainThread mainThread) { _eventMainThread = std::move(mainThread); }

  /// A listener is held once: adding it again moves it last.
  void AddListener(THIRD_EVENT_TYPE eventType, PayloadListener listener);
  void RemoveListener(THIRD_EVENT_TYPE eventType, const PayloadListener& listener);
  void SendEvent(THIRD_EVENT_TYPE eventType, Payload param = {}) const;

 private:
  std::map<THIRD_EVENT_TYPE, Event<const Payload&>> _list;
  ThirdEventMainThread _eventMainThread;
};

}  // namespace cabinet::ThirdSdk
