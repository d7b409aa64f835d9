/*
 * Checks that verifying a Tangram level refuses geometry that leaves the grid and logs the reason.
 * Each case spoils a fresh copy of one sound level, stores it as the sole level of a temporary
 * shelf and runs the verifier on it. The unspoiled case shows that the level passes by itself, so
 * a refusal comes from the change.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "games/shapes/tangram/rules/tangram_level.h"
#include "levels/commands.h"
#include "platform/base/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace cabinet::tangram {
namespace {

using geo::Polygon;

Polygon Box(double x, double y, double width, double height) {
  return {{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
}

/// Three by two, with a hole in its top right cell, and three pieces.
TangramLevelData SmallLevel() {
  // The board's area is 6 - 1 = 5, which the pieces fill with 2 + 2 + 1. Their polygons start at
  // the origin, and the standard positions move them into place.
  return {.lineCount = 2,
          .columnCount = 3,
          .canPlaceContainer = Box(0, 0, 3, 2),
          .lstHollowedPolygon = {Box(2, 0, 1, 1)},
          .lstPolygon = {Box(0, 0, 2, 1), Box(0, 0, 2, 1), Box(0, 0, 1, 1)},
          .lstStandardPos = {{0, 0}, {0, 1}, {2, 1}}};
}

TEST(TangramLevels, VerifyRefusesABoardThatReachesPastItsGrid) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas capture nothing.
    void (*spoil)(TangramLevelData&);
    const char* reason;
  };
  for (const auto& [what, spoil, reason] : std::vector<Case>{
           {"a sound level", [](TangramLevelData&) {}, nullptr},
           {"a column too few", [](TangramLevelData& level) { level.columnCount = 2; },
            "its container reaches past its 2 columns and 2 lines"},
           {"the container moved right",
            [](TangramLevelData& level) {
              // Container, hole and places move together, so the pieces still fit the board and
              // just the grid's edge is crossed: the right side lands on 4, past 3 columns.
              level.canPlaceContainer = level.canPlaceContainer.Translated({1, 0});
              level.lstHollowedPolygon[0] = level.lstHollowedPolygon[0].Translated({1, 0});
              for (geo::Point& place : level.lstStandardPos) place.x += 1;
            },
            "its container reaches past its 3 columns and 2 lines"},
           {"the hole below the board",
            [](TangramLevelData& level) { level.lstHollowedPolygon[0] = Box(2, 2, 1, 1); },
            "hole 0 reaches past its 3 columns and 2 lines"},
           {"a piece placed above the board",
            [](TangramLevelData& level) {
              level.lstStandardPos[2] = {2, -1};
            },
            "piece 2 in its place reaches past its 3 columns and 2 lines"},
       }) {
    test::TempFolder root;
    ASSERT_TRUE(WriteFile(root.Path() / "cfg/GameCfg.json",
                          R"({"arrGameBrief": [{"name": 5, "arrInfos": [{"stageNum": 1}]}]})"));
    const levels::Shelf shelf(root.Path());
    TangramLevelData level = SmallLevel();
    spoil(level);
    shelf.WriteMode(GameName::TANGRAM, GameMode::EASY, {{1, ToText(level)}});

    // Has to exist before Verify runs, to catch the reason it logs.
    test::LogCapture log;
    std::ostringstream out;
    // A null reason marks the case that must pass.
    EXPECT_EQ(levels::Verify(shelf, GameName::TANGRAM, {.jobs = 1}, out), reason == nullptr)
        << what;
    if (reason != nullptr) {
      EXPECT_EQ(out.str(), "TANGRAM 0/1\n") << what;
      EXPECT_TRUE(log.Mentions(std::string("TANGRAM 1_1: ") + reason)) << what;
    }
  }
}

}  // namespace
}  // namespace cabinet::tangram
