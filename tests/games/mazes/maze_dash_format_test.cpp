/*
 * Checks how Maze Dash levels and settings are read from JSON, refused and written back. Members
 * such as the map are texts that hold JSON again, and an item is nested one text deeper, hence the
 * stacked escapes. Bad levels are mostly made by swapping one member of a good level, and a log
 * capture shows that each is refused for the expected reason.
 */
#include <gtest/gtest.h>

#include "games/maze_dash/picture.h"
#include "platform/base/json.h"
#include "support/log_capture.h"

namespace cabinet::maze_dash {
namespace {

using enum MazeDashDirection;

// A snake and an arrow that points down, on two rows of two cells.
constexpr std::string_view LEVEL = R"({"mode": 2, "level": 7, "rowCount": 2, "colCount": 2,
  "playerColorIndex": 3, "lstMapData": "[0,0,1,0]", "lstPlayerData": "[{\"initIndex\":0}]",
  "lstDecoration": "[{\"decorationType\":4,\"decorationPos\":{\"x\":0.5,\"y\":2}}]",
  "dicItemData": "{\"1\":\"{\\\"itemId\\\":3,\\\"lstItemEffectParam\\\":[[3],[1],[]]}\"}",
  "dicPosRelation": "{\"1\":\"[3]\"}", "lstAnswer": "[0,3]"})";

// Parses the good level anew, so one case cannot affect another. A string stays a nested text,
// while a vector becomes a plain array, which the reader must refuse.
std::string With(std::string_view member, Json value) {
  return Json::Parse(LEVEL).Set(member, std::move(value)).Dump();
}

TEST(MazeDashFormat, LevelIsReadFromNestedTextsAndWrittenBack) {
  const auto level = MazeDashLevelData::FromJson(LEVEL);
  ASSERT_TRUE(level);
  // Cell 0 is the snake, 1 the arrow, 2 the hole marked 1 in the map data, and 3 bare floor.
  EXPECT_EQ(ToPicture(*level), "1v_.");
  EXPECT_EQ(level->staAnswer, (AnswerStack{RIGHT, UP}));
  EXPECT_EQ(*level->dicPosRelation.Find(1), std::vector{3});
  EXPECT_EQ(level->lstDecoration.at(0).decorationPos, Vec2(0.5f, 2));
  EXPECT_EQ(MazeDashLevelData::FromJson(level->ToJson()), level);
}

TEST(MazeDashFormat, EmptyMapIsAnEmptyString) {
  const auto level = MazeDashLevelData::FromJson(With("dicItemData", "{}"));
  ASSERT_TRUE(level);
  EXPECT_EQ(Json::Parse(level->ToJson())["dicItemData"], Json(""));
  EXPECT_EQ(MazeDashLevelData::FromJson(level->ToJson()), level);
}

TEST(MazeDashFormat, BadLevelIsRefusedWithItsReason) {
  const auto item = [](std::string_view cell, std::string_view text) {
    return With("dicItemData", Json::Object().Set(cell, text).Dump());
  };
  const std::string wall = R"({"itemId":1,"lstItemEffectParam":[[0,1,2,3]]})";
  // Cells run from 0 to 3, so 4 is off the board. A wall finds no room under the snake at 0 and no
  // floor in the hole at 2.
  const std::pair<std::string, std::string_view> cases[] = {
      {"{", "bad level"},
      {With("lstMapData", std::vector{0, 0, 1, 0}), "expected a text"},
      {With("lstMapData", "[0,0,0]"), "3 cells"},
      {With("colCount", 0), "side of 0"},
      {With("lstAnswer", "[4]"), "not a known value"},
      {With("dicPosRelation", R"({"1":"[4]"})"), "cell 4 is off the board"},
      {With("playerColorIndex", 5), "unknown colour"},
      {With("lstPlayerData", "[]"), "no snake"},
      {With("lstPlayerData", R"([{"initIndex":0},{"initIndex":0}])"), "no room"},
      {item("one", wall), "the key \"one\""},
      {item("0", wall), "no room"},
      {item("2", wall), "no floor"},
      {item("1", R"({"itemId":7,"lstItemEffectParam":[]})"), "unknown item 7"},
      {item("1", R"({"itemId":2,"lstItemEffectParam":[[0]]})"), "lacks parameters"},
      {item("1", R"({"itemId":3,"lstItemEffectParam":[[3],[],[]]})"), "points nowhere"},
  };
  for (const auto& [text, reason] : cases) {
    const test::LogCapture log;
    const auto level = MazeDashLevelData::FromJson(text);
    // A level may fail in reading or in the check for play; either will do, provided the reason is
    // logged.
    EXPECT_FALSE(level && level->IsPlayable(MazeDashConfigData::Standard())) << reason;
    EXPECT_TRUE(log.Mentions(reason)) << reason;
  }
}

TEST(MazeDashFormat, ConfigurationSurvivesWritingAndNeedsATimeToMoveIn) {
  MazeDashConfigData config = MazeDashConfigData::Standard();
  EXPECT_EQ(MazeDashConfigData::FromJson(config.ToJson()), config);
  // A zero time can be written but must be refused on reading.
  config.moveTime = 0;
  EXPECT_FALSE(MazeDashConfigData::FromJson(config.ToJson()));
}

}  // namespace
}  // namespace cabinet::maze_dash
