/*
 * Converts a stage record to and from JSON, refusing on reading a level or stage below 1.
 */
#include "progress/stage_record.h"

#include "platform/base/json.h"

namespace cabinet {

StageRecord StageRecord::FromJson(const Json& json) {
  // A missing `t` becomes 0.
  const StageRecord record{json.Get<int>("lv"), json.Get<int>("stg"), json.Get("t", 0)};
  Require(record.lv >= 1 && record.stg >= 1, "{} is not a stage", record.Key());
  return record;
}

Json StageRecord::ToJson() const { return Json::Object({{"lv", lv}, {"stg", stg}, {"t", t}}); }

}  // namespace cabinet
