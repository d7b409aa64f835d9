#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/singleton.h"

namespace cabinet {

/// The switches that differ by country, from "cfg/DiffData". All are off until `Init` has read it.
///
///     if (DiffConfig::inst().recommendGame) ...
struct DiffConfig : Singleton<DiffConfig> {
  /// A file that is missing or malformed is logged, and changes nothing.
  static void Init();
  /// A list that begins with "ALL" means every country but those that follow.
  static bool IsCountryInCountryList(std::string_view country,
                                     const std::vector<std::string>& lstCountry);

  bool needResetInsertCdAfterWatchFinishVideo = false;
  bool showCompleteEffect = false;
  bool recommendGame = false;
  bool dontShowInsertAdToNewbie = false;
  int newbieLevelCount = 0;
  bool showResetInsert = false;
  bool showAwakeInsert = false;
  bool useFinishAdB = false;
  bool loginClearAdCd = false;
};

}  // namespace cabinet
