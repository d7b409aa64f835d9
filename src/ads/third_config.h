#pragma once

#include <string>

namespace cabinet {

/// What the outside services know the app by.
struct ThirdConfig {
  static constexpr char ROOT_NAME[] = "puzzle";
  static constexpr char INVITE_TITLE[] = "funny game for play!";
  static constexpr char CHANNEL_ID[] = "appstore";
  static constexpr char DEEP_LINK_SEPARATOR[] = "://";

  /// Reads the ids and keys from "cfg/ThirdConfig", which a publisher fills in. One that is not set
  /// stays empty.
  static ThirdConfig Load();

  std::string databaseUrl, webClientId, shareLink, supportAddress;
  std::string androidStoreId, iosStoreId;
  std::string analyticsAppKey, crashReportAppId, attributionDevKey, secondAttributionKey;
};

}  // namespace cabinet
