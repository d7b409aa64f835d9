#include "lobby/init_lobby.h"

#include "support/fresh_player.h"

namespace cabinet {
namespace {

using enum GameName;
using LobbyStart = test::FreshPlayer;

TEST_F(LobbyStart, OnlyAnOldPlayerGetsEveryGameAndOnlyOnce) {
  InitLobby::PrepareProgress();
  EXPECT_EQ(player.level(), 1);
  player.isFirstAwake = false;
  InitLobby::PrepareProgress();
  EXPECT_EQ(lobby.GetUnlockState(FOLDING_BLOCKS), UnlockState::LOCK);

  prefs.DeleteKey("OldPlayerGameFreeUnlock");
  InitLobby::PrepareProgress();
  EXPECT_EQ(lobby.GetUnlockState(FOLDING_BLOCKS), UnlockState::UNLOCK);
}

TEST_F(LobbyStart, CountersComeFromRecordsOnceAndTangramRecordsFromCounters) {
  StageModel::inst().UpdateRecord(FLOW, 1, 1, 0);
  InitLobby::PrepareProgress();
  EXPECT_EQ(lobby.FetchPassCount(FLOW), 1);

  lobby.SavePassStageNum(TANGRAM, GameMode::EASY, 4);
  InitLobby::PrepareProgress();
  EXPECT_EQ(StageModel::inst().CountRecords(TANGRAM), 0);
  prefs.DeleteKey("RepairedLevelBug1d6d1d7781");
  InitLobby::PrepareProgress();
  EXPECT_EQ(StageModel::inst().CountRecords(TANGRAM), 4);
}

TEST_F(LobbyStart, DropsProgressBeyondTheCatalogue) {
  InitLobby::PrepareProgress();
  const int stages = lobby.GetLevelInfo(GameMode::EASY, FLOW).stageNum;
  Pass(FLOW, GameMode::EASY, stages + 2);
  Pass(FLOW, GameMode::MODE15, 1);

  InitLobby::PrepareProgress();
  EXPECT_EQ(StageModel::inst().CountRecords(FLOW), stages);
  EXPECT_EQ(lobby.GetPassStageNum(FLOW, GameMode::EASY), stages);
  EXPECT_EQ(lobby.GetPassStageNum(FLOW, GameMode::MODE15), 0);
}

TEST_F(LobbyStart, RebuildsTheLevelThatPlayEarned) {
  player.maxLevel = 4;
  InitLobby::PrepareProgress();
  for (int stage = 1; stage <= 30; ++stage) {
    Pass(ONE_LINE_EXTEND, GameMode::EASY, stage);
    player.AddExp(lobby.GetGameBrief(ONE_LINE_EXTEND).expPerLevel);
    const auto earned = std::pair(player.level(), player.exp());
    InitLobby::PrepareProgress();
    ASSERT_EQ(std::pair(player.level(), player.exp()), earned) << "after stage " << stage;
  }
  EXPECT_EQ(player.level(), 4);
  EXPECT_EQ(lobby.GetUnlockState(PLUMBER), UnlockState::UNLOCK);
}

}  // namespace
}  // namespace cabinet
