/*
 * Checks what the start of the lobby does to stored progress: it unlocks games, brings pass
 * counters and stage records into line, and works out level and experience from the counters. The
 * tests plant prefs, counters or records, call PrepareProgress and read the models back. Some
 * steps leave a marker key in prefs and are skipped on later starts, so a test deletes the key to
 * run such a step again.
 */
#include "lobby/init_lobby.h"

#include "platform/base/json.h"
#include "progress/remote_save_manager.h"
#include "support/fresh_player.h"
#include "support/log_capture.h"

namespace cabinet {
namespace {

using enum GameName;
using LobbyStart = test::FreshPlayer;

TEST_F(LobbyStart, OnlyAnOldPlayerGetsEveryGameAndOnlyOnce) {
  InitLobby::PrepareProgress();
  EXPECT_EQ(player.level(), 1);
  // The first run has already left its marker, so becoming an old player afterwards unlocks
  // nothing until the key is deleted.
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

  // The marker of the first run is still there, so the counter of 4 yields no records until the
  // key goes.
  lobby.SavePassStageNum(TANGRAM, GameMode::EASY, 4);
  InitLobby::PrepareProgress();
  EXPECT_EQ(StageModel::inst().CountRecords(TANGRAM), 0);
  prefs.DeleteKey("RepairedLevelBug1d6d1d7781");
  InitLobby::PrepareProgress();
  EXPECT_EQ(StageModel::inst().CountRecords(TANGRAM), 4);

  // Stages beyond the mode get no record, and the counter comes down to the mode.
  const int stages = lobby.GetLevelInfo(GameMode::NORMAL, TANGRAM).stageNum;
  prefs.SetInt("PassTANGRAM_NORMAL", LevelInfo::MOST_STAGES);
  prefs.DeleteKey("RepairedLevelBug1d6d1d7781");
  InitLobby::PrepareProgress();
  EXPECT_EQ(StageModel::inst().CountRecords(TANGRAM), 4 + stages);
  EXPECT_EQ(lobby.GetPassStageNum(TANGRAM, GameMode::NORMAL), stages);
}

TEST_F(LobbyStart,
       ACounterIsLoweredOnlyForAMisfitOrBeyondAnyModeAndCountedAnewOnlyWhenItIsNoCount) {
  // Gets the one-time steps out of the way, so that the cases below meet what a later start does.
  InitLobby::PrepareProgress();
  const int stages = lobby.GetLevelInfo(GameMode::EASY, FLOW).stageNum;
  // A counter of stages + 5 comes down to stages when a record beyond the mode lies beside it, and
  // stays as it is without one. Where the counter is no count, such as -3 or "x", the two fitting
  // records give 2. isSetAside tells whether the old value is kept under the ".unreadable" key.
  struct Case {
    host::PrefValue counter;
    int records, misfit, counted;
    bool isSetAside;
  };
  for (const auto& [counter, records, misfit, counted, isSetAside] :
       {Case{stages + 5, 0, stages + 3, stages, false},
        {stages + 5, 0, 0, stages + 5, false},
        {-3, 2, 0, 2, true},
        {"x", 2, stages + 1, 2, true},
        {LevelInfo::MOST_STAGES + 1, 2, 0, stages, true},
        // A whole number of another type is read as it; any other is no count.
        {3.0f, 2, 0, 3, true},
        {"3", 2, 0, 3, true},
        {2000.0f, 2, 0, stages, true},
        {3.5f, 2, 0, 2, true},
        {-1.0f, 2, 0, 2, true},
        {"3.5", 2, 0, 2, true},
        {"abc", 2, 0, 2, true}}) {
    SCOPED_TRACE(testing::PrintToString(counter));
    // Records and both keys must go before each case, or a value set aside earlier would satisfy
    // the check below.
    StageModel::inst().ClearAllData();
    for (int stage = 1; stage <= records; ++stage)
      StageModel::inst().UpdateRecord(FLOW, 1, stage, 0);
    if (misfit > 0) StageModel::inst().UpdateRecord(FLOW, 1, misfit, 0);
    prefs.DeleteKey("PassFLOW_EASY");
    prefs.DeleteKey("PassFLOW_EASY.unreadable");
    // Each value is stored through the setter of its own type, so that the start meets a float or
    // a string where it expects an int.
    if (const int* number = std::get_if<int>(&counter)) {
      prefs.SetInt("PassFLOW_EASY", *number);
    } else if (const float* real = std::get_if<float>(&counter)) {
      prefs.SetFloat("PassFLOW_EASY", *real);
    } else {
      prefs.SetString("PassFLOW_EASY", std::get<std::string>(counter));
    }

    const test::LogCapture log;
    InitLobby::PrepareProgress();
    EXPECT_EQ(lobby.GetPassStageNum(FLOW, GameMode::EASY), counted);
    // The misfit is not part of this number, so the start must have dropped it.
    EXPECT_EQ(StageModel::inst().CountRecords(FLOW), records);
    EXPECT_EQ(prefs.HasKey("PassFLOW_EASY.unreadable"), isSetAside);
    EXPECT_TRUE(log.Mentions("\"PassFLOW_EASY\""));
    // Experience and the level follow the counter that was kept.
    int exp = player.exp();
    // player.exp() holds what is left within the current level, so the cost of each level already
    // climbed is added back before comparing.
    for (int level = 1; level < player.level(); ++level) exp += player.GetLevelData(level).exp;
    EXPECT_EQ(exp, lobby.GetGameBrief(FLOW).expPerLevel * counted);
  }
}

TEST_F(LobbyStart, ThousandsOfMisfitsGoAtOnceAndLeaveNothingForTheMirror) {
  Json keys = Json::Array(), values = Json::Array();
  for (int stage = 1; stage <= 10'003; ++stage) {
    // Stages 1 to 3 fit. The other 10,000 miss by their stage or by their level: 4 becomes level
    // 1, stage 104, and 5 becomes level 99, stage 105.
    const StageRecord record = stage <= 3 ? StageRecord{1, stage, 0}
                                          : StageRecord{stage % 2 == 0 ? 1 : 99, 100 + stage, 0};
    keys.Push(record.Key());
    values.Push(record.ToJson());
  }
  // Written straight into prefs as two parallel arrays, in which a key and its value share an
  // index.
  prefs.SetString("FLOW", Json::Object({{"keys", keys}, {"values", values}}).Dump());
  lobby.SavePassStageNum(FLOW, GameMode::EASY, 3);
  prefs.SetInt("IsPassStageInit", 1);
  // Queues a remote write for one of the misfits, the loop's stage 5. Dropping the record must
  // also take this write out of the queue.
  RemoteSaveManager::inst().SaveOneStageRecord(FLOW, {99, 105, 0});

  InitLobby::PrepareProgress();
  // A new StageModel is used here rather than the shared one, so the count comes from what was
  // stored.
  EXPECT_EQ(StageModel().CountRecords(FLOW), 3);
  EXPECT_EQ(lobby.GetPassStageNum(FLOW, GameMode::EASY), 3);
  for (const auto& [path, value] : RemoteSaveManager::inst().Pending()) {
    EXPECT_FALSE(path.starts_with("/FLOW/")) << path;
  }
}

TEST_F(LobbyStart, RebuildsTheLevelThatPlayEarned) {
  // A low cap lets thirty wins run into it, so the rebuild is compared with play both below the
  // top level and at it.
  player.maxLevel = 4;
  InitLobby::PrepareProgress();
  for (int stage = 1; stage <= 30; ++stage) {
    Pass(ONE_LINE_EXTEND, GameMode::EASY, stage);
    player.AddExp(lobby.GetGameBrief(ONE_LINE_EXTEND).expPerLevel);
    const auto earned = std::pair(player.level(), player.exp());
    InitLobby::PrepareProgress();
    // Each start works out level and experience afresh from the counter. A difference from what
    // AddExp gave would move the player's level on the next launch, so the test stops at the first
    // one.
    ASSERT_EQ(std::pair(player.level(), player.exp()), earned) << "after stage " << stage;
  }
  EXPECT_EQ(player.level(), 4);
  EXPECT_EQ(lobby.GetUnlockState(PLUMBER), UnlockState::UNLOCK);
}

}  // namespace
}  // namespace cabinet
