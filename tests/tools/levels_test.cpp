/*
 * Runs the level tools, from generating and verifying to gathering and rating, on a toy kit whose
 * levels are plain numbers. The kit is registered for one game, so the tools reach it through the
 * same lookup as a real one. The fixture gives them a temporary shelf whose config asks for four
 * levels, and captures what they print. A separate test covers the canonical form of grids.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "levels/campaign.h"
#include "levels/commands.h"
#include "levels/symmetry.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "support/temp_folder.h"

namespace cabinet::levels {
namespace {

constexpr GameName GAME = GameName::GEAR;

/// A level is a number. Its negative is its mirror image, and 13 cannot be won.
class NumberKit : public Kit {
 public:
  void Generate(Campaign& campaign) const override {
    campaign.BeginMode();
    campaign.Add({"2"});
    // The candidate carries its text, its size and a score of 1 for multiples of three: -9 has
    // size 9 and score 1, while 7 scores 0. With the fixed "2" before them, the three picks make
    // up four levels.
    campaign.AddRun({.count = 3, .candidates = 100}, [](Random& random) {
      const int number = random.Range(-10, 11);
      return Candidate{std::to_string(number), 1.0 * std::abs(number), 1.0 * (number % 3 == 0)};
    });
  }
  void Prove(const Level& level) const override { Require(level.text != "13", "unlucky"); }
  std::string Canonical(const Level& level) const override {
    // Dropping the sign gives mirror images one form, so "-1" counts as a repeat of "1".
    return std::to_string(std::abs(Readable(ParseNumber<int>(level.text))));
  }
  Json Rate(const Level& level) const override {
    return Json::Object({{"size", Canonical(level)}});
  }
  void Play(const Level&, Driver&) const override {}
};

const Registration<NumberKit> REGISTRATION{GAME};

class LevelTools : public testing::Test {
 protected:
  LevelTools() {
    Write("cfg/GameCfg.json", R"({"arrGameBrief": [{"name": 20, "arrInfos": [{"stageNum": 4}]}]})");
  }
  void Write(const char* name, const char* text) {
    // ASSERT_TRUE returns from the function it stands in, so it needs a void one and could not be
    // used in the constructor. A failed write ends this helper, but its caller goes on.
    ASSERT_TRUE(WriteFile(root.Path() / name, text));
  }

  // Must be declared before the shelf, which is built from its path.
  test::TempFolder root;
  Shelf shelf{root.Path()};
  std::ostringstream out;
};

TEST_F(LevelTools, GenerateKeepsTheBestOfEachBandInRisingOrder) {
  Generate(shelf, GAME, out);
  std::vector<std::string> forms;
  for (const Level& level : shelf.ReadGame(GAME)) forms.push_back(KitOf(GAME).Canonical(level));
  EXPECT_THAT(forms, testing::ElementsAre("2", "0", "6", "9"));
}

TEST_F(LevelTools, VerifyCountsEveryKindOfFailure) {
  struct Case {
    ModeTexts texts;
    const char* printed;
  };
  // In the second case 13 cannot be won, -1 mirrors 1 and x is no number, which leaves 1 of 4. In
  // the third, the missing level 4 and the surplus level 5 both count as failures, hence 3 of 5.
  for (const auto& [texts, printed] :
       std::vector<Case>{{{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}, "GEAR 4/4\n"},
                         {{{1, "1"}, {2, "13"}, {3, "-1"}, {4, "x"}}, "GEAR 1/4\n"},
                         {{{1, "1"}, {2, "2"}, {3, "3"}, {5, "5"}}, "GEAR 3/5\n"}}) {
    shelf.WriteMode(GAME, GameMode::EASY, texts);
    // The result and the printed line must not depend on the number of jobs.
    for (int jobs : {1, 3}) {
      out.str("");
      EXPECT_EQ(Verify(shelf, GAME, {.jobs = jobs}, out), printed == std::string("GEAR 4/4\n"));
      EXPECT_EQ(out.str(), printed);
    }
  }
}

TEST_F(LevelTools, GatherMergesAllFilesOrNone) {
  shelf.WriteMode(GAME, GameMode::EASY, {{1, "1"}, {2, "2"}});
  Write("editor/1_2.json", "7");
  Write("editor/Config.json", "{}");
  Gather(shelf, GAME, root.Path() / "editor", out);

  // A sound file beside the broken one: level 1 must stay "1", which shows that nothing was merged
  // before the error.
  Write("editor/1_1.json", "8");
  Write("editor/1_3.json", "broken");
  EXPECT_THROW(Gather(shelf, GAME, root.Path() / "editor", out), DataError);
  EXPECT_EQ(shelf.ReadMode(GAME, GameMode::EASY), (ModeTexts{{1, "1"}, {2, "7"}}));
}

TEST_F(LevelTools, RateAnswersEveryLine) {
  // The second line ends in a carriage return, which must not spoil the number.
  std::istringstream in("x\n-4\r\n");
  Rate(GAME, in, out);
  EXPECT_THAT(out.str(), testing::StartsWith(R"({"valid":false,)"));
  EXPECT_THAT(out.str(), testing::EndsWith("\n{\"valid\":true,\"size\":\"4\"}\n"));
}

TEST(Symmetry, CanonicalGridSeesThroughTurnsAndColoursOnly) {
  const auto form = [](std::vector<int> cells, IVec2 size) {
    return CanonicalGrid(cells, size, 1);
  };
  const std::string flag = form({1, 1, 0, 2, 0, 0}, {3, 2});
  // The flag after a quarter turn, with colour 1 renamed to 5 and 2 to 7.
  EXPECT_EQ(form({7, 5, 0, 5, 0, 0}, {2, 3}), flag);
  EXPECT_NE(form({1, 1, 0, 2, 0, 0}, {2, 3}), form({1, 1, 0, 1, 0, 0}, {2, 3}));
  // Zero is no colour to be renamed: putting 3 in its place makes a different grid.
  EXPECT_NE(form({1, 1, 3, 2, 3, 3}, {3, 2}), flag);
}

}  // namespace
}  // namespace cabinet::levels
