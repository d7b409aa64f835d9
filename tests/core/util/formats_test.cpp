/*
 * Checks three conversions between values and text: short numbers for display, dictionaries and
 * lists in their stored form, and JSON objects read into typed maps.
 */
#include <gmock/gmock.h>

#include "core/util/json_utlis.h"
#include "core/util/number_tool.h"
#include "core/util/serialization.h"
#include "support/log_capture.h"

namespace cabinet {
namespace {

TEST(NumberTool, ShortensDownwards) {
  struct Case {
    int number;
    const char* text;
  };
  // Numbers are written in full below 10,000, in K below 10,000,000 and in M from there. The one
  // decimal is cut and not rounded, so 9999999 stays at 9,999.9K and doesn't turn into 10,000.0K.
  for (auto [number, text] : {Case{-123456, "-123,456"},
                              {999, "999"},
                              {9999, "9,999"},
                              {10000, "10.0K"},
                              {12399, "12.3K"},
                              {9999999, "9,999.9K"},
                              {10000000, "10.0M"},
                              {2147483647, "2,147.4M"}}) {
    EXPECT_EQ(NumberTool::FormatShortNumber(number), text);
  }
}

TEST(Serialization, PairsKeysWithValuesAsFarAsBothGo) {
  const Json stored = Json::Parse(R"({"keys":["b","a","c"],"values":[1,2]})");
  // The third key has no value and is dropped, and the other two keep their stored order, b before
  // a.
  EXPECT_EQ((Serialization<std::string, int>::FromJson(stored).ToJson().Dump()),
            R"({"keys":["b","a"],"values":[1,2]})");
  const Json list = Json::Parse(R"({"target":[3,1]})");
  EXPECT_EQ(Serialization<int>::FromJson(list).ToJson(), list);
}

TEST(JsonUtlis, KeepsWhatCameBeforeABadKey) {
  test::LogCapture log;
  // Reading stops at "x", which is no int, so the good "8" behind it is lost as well.
  const auto dic = JsonUtlis::JsonToDic<int, std::string>(R"({"7":"a","x":"b","8":"c"})");
  EXPECT_EQ(JsonUtlis::DicToJson(dic), R"({"7":"a"})");
  EXPECT_TRUE(log.Mentions("@JsonUtlis parse json error !@"));
  // A key type that isn't handled gives an empty map and a line in the log.
  EXPECT_TRUE((JsonUtlis::JsonToDic<float, int>(R"({"1":1})").empty()));
  EXPECT_TRUE(log.Mentions("un handle type"));
}

}  // namespace
}  // namespace cabinet
