/*
 * Checks how passed stages become brain values and how a value turns into a chart limit, a top
 * figure and a place among simulated rivals. The first test fills the lobby's counters and lets
 * the model read them. The others feed the model directly, so they don't depend on the scoring
 * rule.
 */
#include "lobby/brain/brain_model.h"

#include <set>

#include "progress/npc_model.h"
#include "support/fresh_player.h"

namespace cabinet {
namespace {

using Brain = test::FreshPlayer;

TEST_F(Brain, EveryTenthStageOfAModeIsWorthTwo) {
  // Full tens count within one mode: 19 gives 2, 9 gives 0 and 20 gives 4, hence 6 in total. The
  // 19 and the 9 are not pooled.
  Pass(GameName::SUDOKU, GameMode::EASY, 19);
  Pass(GameName::SUDOKU, GameMode::NORMAL, 9);
  Pass(GameName::FLOW_EXTEND, GameMode::EASY, 20);
  BrainModel brain;
  brain.InitBrainValue(lobby);
  // The second call must start from zero, or the total would be 12.
  brain.InitBrainValue(lobby);
  EXPECT_EQ(brain.GetBrainValue(lobby.GetGameBrief(GameName::SUDOKU).brainType), 2);
  EXPECT_EQ(brain.totalBrainValue(), 6);
}

TEST_F(Brain, ChartLimitAndTopFigureFollowTheValue) {
  struct Case {
    int value, limit, top;
  };
  for (auto [value, limit, top] : {Case{0, 5, 100},
                                   {6, 10, 94},
                                   {49, 50, 51},
                                   {51, 70, 50},
                                   {100, 100, 25},
                                   {101, 120, 25},
                                   {120, 120, 20},
                                   {121, 140, 20},
                                   {170, 180, 9},
                                   {251, 260, 1}}) {
    // A value equal to a limit keeps it (100 gives 100), and one more moves on (101 gives 120).
    BrainModel brain;
    brain.AddBrainValue(BrainType::CREATIVE, value);
    EXPECT_EQ(brain.currBrainValueUpperLimit(), limit) << value;
    EXPECT_EQ(BrainModel::GetBrainTop(value), top) << value;
  }
}

TEST_F(Brain, RivalsStandOnTheRightSideOfThePlayer) {
  const NpcModel npc{.arrNpcData = {{"Ada"}, {"Bo"}, {"Cy"}}};
  std::set<int> ranks;
  for (int mine = 0; mine <= 40; mine += 2) {
    SCOPED_TRACE(mine);
    BrainModel brain;
    brain.AddBrainValue(lobby.GetGameBrief(GameName::FLOW).brainType, mine);
    int rank = 0;
    const auto rows = brain.SimulateBrainRank(lobby, npc, GameName::FLOW, rank);
    ranks.insert(rank);

    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.back().brain, mine);
    EXPECT_TRUE(
        std::ranges::is_sorted(rows.rbegin() + 1, rows.rend(), {}, &PlayerBrainData::brain));
    // Rows 0 to 13 fall in value and the player is last, so the rank is one more than the number
    // of rivals ahead.
    EXPECT_GT(rows[rank - 2].brain, mine);
    EXPECT_LE(rows[rank - 1].brain, mine);
    EXPECT_GE(rows[13].brain, 0);
    EXPECT_EQ(std::ranges::count(rows, "", &PlayerBrainData::name), 12);
  }
  EXPECT_EQ(ranks, (std::set{9, 11}));
}

}  // namespace
}  // namespace cabinet
