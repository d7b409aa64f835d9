/*
 * Converts a mission's progress to JSON text for storage and back, refusing counts out of range
 * and malformed times.
 */
#include "lobby/mission/mission_info.h"

#include <cstdio>

#include "platform/base/json.h"

namespace cabinet {
namespace {

constexpr int MOST = 1'000'000'000;

std::string WriteTime(const host::DateTime& time) {
  // The month comes first: 5 March 2024, 14:07:09 is written as "03/05/2024 14:07:09".
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month, time.day, time.year,
                     time.hour, time.minute, time.second);
}

host::DateTime ReadTime(const std::string& text) {
  host::DateTime time;
  const int fields = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &time.month, &time.day,
                                 &time.year, &time.hour, &time.minute, &time.second);
  // Text that ends after the minutes fills five fields and is refused.
  Require(fields == 6 && time.IsValid(), "\"{}\" is no date and time", text);
  return time;
}

}  // namespace

MissionInfo MissionInfo::FromJson(const Json& json) {
  const MissionInfo info{json.Get<int>("stageIndex"), json.Get<int>("checkCount"),
                         ReadTime(json.Get<std::string>("checkCountLastUpdateTime"))};
  for (const int count : {info.stageIndex, info.checkCount}) {
    // `stageIndex` is used to index the mission's stages, so a negative one must not get through.
    Require(count >= 0 && count <= MOST, "{} is no count", count);
  }
  return info;
}

std::string MissionInfo::ToJson() const {
  return Json::Object({{"stageIndex", stageIndex},
                       {"checkCount", checkCount},
                       {"checkCountLastUpdateTime", WriteTime(checkCountLastUpdateTime)}})
      .Dump();
}

}  // namespace cabinet
