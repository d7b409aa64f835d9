/*
 * Checks what the progress models write to the preferences and read back, including damaged text,
 * numbers out of range and documents from the remote side. Many checks write through a shared
 * instance and read through a newly built model, so that the answer has to come from the stored
 * value and not from memory. The remote tests cover both directions: local changes gather in a
 * pending batch, and a document replaces local progress. The `PrefsManager` tests at the end work
 * on files in a temporary folder instead. Preferences and singletons are shared within a test, so
 * the order of steps and of table rows matters.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/base/files.h"
#include "platform/host/calendar.h"
#include "progress/daily_data_model.h"
#include "progress/lobby_utils.h"
#include "progress/prefs_manager.h"
#include "progress/remote_save_manager.h"
#include "support/fresh_player.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "ui/notification_center.h"

namespace cabinet {
namespace {

using enum GameName;
using GameMode::EASY, GameMode::NORMAL, GameMode::HARD;
using testing::ElementsAre;
using StageRecords = test::FreshPlayer;
using Player = test::FreshPlayer;
using RemoteSave = test::FreshPlayer;

TEST_F(StageRecords, KeepTheBestTimeInTheStoredForm) {
  // 25 replaces 30 and 28 does not replace 25, so a record changes only for a shorter time. Level
  // 2 and stage 4 give the key "2_4".
  for (const int seconds : {30, 25, 28}) StageModel::inst().UpdateRecord(SUDOKU, 2, 4, seconds);
  StageModel::inst().UpdateRecord(GEAR, 1, 1, 5);
  EXPECT_EQ(prefs.GetString("sudoku"), R"({"keys":["2_4"],"values":[{"lv":2,"stg":4,"t":25}]})");
  EXPECT_FALSE(prefs.HasKey("GEAR"));
  EXPECT_EQ(StageModel().GetRecord(SUDOKU, 2, 4), (StageRecord{2, 4, 25}));

  // The lower number does not overwrite the higher, so 5 stays. `InitAllPassStage` then counts the
  // stored records, and as there is just the one for 2_4, the total falls to 1.
  lobby.SavePassStageNum(SUDOKU, NORMAL, 5);
  lobby.SavePassStageNum(SUDOKU, NORMAL, 3);
  EXPECT_EQ(prefs.GetInt("PassSUDOKU_NORMAL"), 5);
  LobbyUtils::InitAllPassStage();
  EXPECT_EQ(lobby.FetchPassCount(), 1);
}

TEST_F(StageRecords, DamagedTextIsSetAsideAndItsSoundRecordsStay) {
  // The third record is filed under another stage's key, and the fourth stands for the same stage.
  const std::string partly =
      R"({"keys":["1_1","1_2","5_5","1_4"],"values":[{"lv":"x"},{"lv":1,"stg":2,"t":0},)"
      R"({"lv":1,"stg":4,"t":9},{"lv":1,"stg":4,"t":7}]})";
  // Of the four entries, "1_1" is dropped because its level is text, and "1_2" is sound even with
  // a time of 0. The last two both describe stage 4, with times 9 and 7.
  prefs.SetString("oneLine", partly);
  prefs.SetString("FLOW", "{cut");
  // An earlier damaged text already holds the plain name, so the new one has to go to
  // "FLOW.unreadable2" instead of replacing it.
  prefs.SetString("FLOW.unreadable", "older");
  // An update rewrites the whole text of a game. The damaged text must therefore be copied aside
  // first, or this write would lose it.
  StageModel::inst().UpdateRecord(ONE_LINE, 1, 3, 0);
  StageModel::inst().UpdateRecord(FLOW, 1, 3, 0);

  // The record filed under "5_5" is found by its own level and stage as "1_4", where the better
  // time of 7 wins over 9. The new "1_3" comes last.
  EXPECT_THAT(StageModel().GetAllRecord(ONE_LINE)->Keys(), ElementsAre("1_2", "1_4", "1_3"));
  EXPECT_EQ(StageModel().GetRecord(ONE_LINE, 1, 4), (StageRecord{1, 4, 7}));
  EXPECT_EQ(prefs.GetString("oneLine.unreadable"), partly);
  EXPECT_EQ(prefs.GetString("FLOW.unreadable"), "older");
  EXPECT_EQ(prefs.GetString("FLOW.unreadable2"), "{cut");
}

TEST_F(Player, CoinsStayWithinTheirLimits) {
  struct Case {
    int start, added, used, end;
  };
  // A negative gift is ignored. A gift of 999,999 is accepted, so 10 + 999,999 - 9 = 1,000,000,
  // but one of 1,000,000 is refused whole and not cut down. A balance of 100,000,001 takes no more
  // coins, and spending 500 out of 300 stops at 0.
  for (const auto [start, added, used, end] : {Case{10, -5, 0, 10},
                                               {10, 999'999, 9, 1'000'000},
                                               {10, 1'000'000, 0, 10},
                                               {100'000'001, 10, 0, 100'000'001},
                                               {300, 0, 500, 0}}) {
    // Replaces the balance that the previous case left, so the cases do not add up.
    player.InitGoldFromRemote(start);
    player.AddGold(added);
    player.UseGold(used);
    EXPECT_EQ(CharModel().gold(), end);
  }
}

TEST_F(Player, OldTipsBecomeCoinsOnceAndTheIdentityIsKept) {
  prefs.SetInt("tipsCnt", 3);
  // Three old tips become 150 coins, 50 for each. The second new model reads 150 again, which
  // shows that the conversion is not repeated at the next load.
  EXPECT_EQ(CharModel().gold(), 150);
  EXPECT_EQ(CharModel().gold(), 150);
  EXPECT_EQ(CharModel().uuid(), player.uuid());
  EXPECT_THAT(player.uuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  // The fixture marked `player` as being on its first launch, but not this new model, so this call
  // must store nothing.
  CharModel().InitBetaUser();
  EXPECT_FALSE(prefs.HasKey("BETA_SETTLE_COIN2"));
  player.InitBetaUser();
  // The default of -1 keeps a missing key from passing as a stored 0.
  EXPECT_EQ(prefs.GetInt("BETA_SETTLE_COIN2", -1), player.useSettleCoinBeta());
}

// Moves the first launch into the past, stored as text in UTC seconds. Call it before the `Init`
// that is to read it.
void StartedDaysAgo(int days) {
  host::Prefs::inst().SetString(
      "FirstAwakeTime", std::to_string(host::Calendar::inst().Now().AddDays(-days).ToUtcSeconds()));
}

// Each row stores one bad value, lets a model load it, and expects a log line with the quoted key.
// The original must be found under "<key>.unreadable" exactly when `isKeptAside` is true.
TEST_F(Player, ValuesThatCannotBeUsedAreClampedOrKeptAsideAndNamed) {
  struct Case {
    const char* key;
    // The type held here also chooses the setter, a number or a text.
    host::PrefValue stored;
    // Does the loading as well as the check, so the log and the copy set aside can be examined
    // only after it has run.
    std::function<bool()> isClamped;
    bool isKeptAside;
  };
  // The rows share one store, and later rows meet what earlier ones left. At 50 coins a tip, the
  // first row would give 2,000,000, which is cut to 999,999.
  const Case cases[] = {
      {"tipsCnt", 40'000, [] { return CharModel().gold() == 999'999; }, false},
      {"GameTheme", 9, [] { return CharModel().gameTheme() == GameTheme::NORMAL; }, true},
      {"rewardDayCount", -2, [] { return CharModel().rewardDayCount() == 0; }, false},
      {"dailyData",
       Format(R"({{"dayOfYear":{},"consecutiveDay":-4}})",
              host::Calendar::inst().Now().DayOfYear()),
       [] {
         // The stored day is today, because a missed day would also bring the streak to 0 and hide
         // whether the negative number was clamped.
         DailyDataModel daily;
         daily.Init();
         return daily.dailyData().consecutiveDay == 0;
       },
       false},
      {"LastNotiNewGameUtc", "soon",
       [] {
         // There is no value to compare here. The row relies on the log line and the copy set
         // aside.
         NotificationCenter().Init();
         return true;
       },
       true},
      {"tipsCnt", -3,
       [] {
         // The balance is read before the model loads, since earlier rows have filled it. A count
         // of -3 must not take 150 coins away, and is itself stored as 0.
         const int gold = host::Prefs::inst().GetInt("gold");
         return CharModel().gold() == gold && host::Prefs::inst().GetInt("tipsCnt", -1) == 0;
       },
       false},
      {"gold", 2'000'000'000,
       [] {
         // The limit is 100,000,000 plus 999,999, the largest gift that the coin test above sees
         // accepted. The clamped number is written back, so the next load finds a valid one.
         return CharModel().gold() == 100'999'999 &&
                host::Prefs::inst().GetInt("gold") == 100'999'999;
       },
       true},
      {"unlockSUDOKU_HARD", 500,
       [] {
         // The lobby was set up before this value was stored, so the count has to be read from the
         // preferences when it is asked for.
         return LobbyModel::inst().GetUnlockCount(SUDOKU, HARD) == 100 &&
                host::Prefs::inst().GetInt("unlockSUDOKU_HARD") == 100;
       },
       false},
      // Three days from the first start to today allow a streak of three at most.
      {"dailyData",
       Format(R"({{"dayOfYear":{},"consecutiveDay":50}})",
              host::Calendar::inst().Now().DayOfYear()),
       [] {
         // Must come before `Init`, which derives the limit from the first launch. The shortened
         // streak is also saved, not just held in memory.
         StartedDaysAgo(2);
         DailyDataModel daily;
         daily.Init();
         return daily.dailyData().consecutiveDay == 3 &&
                host::Prefs::inst().GetString("dailyData").find("\"consecutiveDay\":3") !=
                    std::string::npos;
       },
       false},
      {"consecutiveDay", 40,
       [] {
         // This separate number is the longest streak, not the current one, and it has the same
         // limit: two days back plus today makes 3.
         StartedDaysAgo(2);
         DailyDataModel().Init();
         return host::Prefs::inst().GetInt("consecutiveDay") == 3;
       },
       false},
  };
  for (const auto& [key, stored, isClamped, isKeptAside] : cases) {
    SCOPED_TRACE(key);
    if (const int* number = std::get_if<int>(&stored)) {
      prefs.SetInt(key, *number);
    } else {
      prefs.SetString(key, std::get<std::string>(stored));
    }
    // Created after the bad value is stored and anew for each row, so that a line logged for an
    // earlier row with the same key cannot satisfy this one.
    const test::LogCapture log;
    EXPECT_TRUE(isClamped());
    EXPECT_TRUE(log.Mentions(Format("\"{}\"", key)));
    // The pointer is null when there is no copy. The comparison covers the type as well as the
    // value, so a number must be kept as a number.
    const host::PrefValue* aside = prefs.Find(Format("{}.unreadable", key));
    EXPECT_EQ(aside && *aside == stored, isKeptAside);
  }
}

TEST_F(Player, RisesOneLevelAtATimeAndNotPastTheTop) {
  player.SetLevel(1);
  // The call pays for level 1 once and keeps the remainder as experience, instead of spending it
  // on further levels.
  player.AddExp(1000);
  EXPECT_EQ(player.level(), 2);
  EXPECT_EQ(player.exp(), 1000 - player.GetLevelData(1).exp);
  player.SetLevel(player.maxLevel);
  player.AddExp(100'000);
  EXPECT_EQ(player.level(), player.maxLevel);
}

// Each row is one launch with a newly built model, and the store carries the state from row to
// row. A second launch on the same day changes neither count, the next day adds one to both, and
// the gap from the 26th to the 30th sets the streak to 0 while the total still grows.
TEST(DailyData, StreakAndCountersFollowTheGapBetweenLaunches) {
  struct Launch {
    host::DateTime date;
    // `videosKept` is the number found at launch, before this launch adds its own video.
    int streak, totalDay, videosKept;
  };
  // Valid JSON but not an object, so the first launch has to set it aside and begin from nothing.
  host::Prefs::inst().SetString("dailyData", "[]");
  for (const auto& [date, streak, totalDay, videosKept] : {Launch{{2025, 12, 25}, 1, 1, 0},
                                                           {{2025, 12, 25}, 1, 1, 1},
                                                           {{2025, 12, 26}, 2, 2, 0},
                                                           {{2025, 12, 30}, 0, 3, 0},
                                                           {{2025, 12, 31}, 1, 4, 0},
                                                           {{2026, 1, 1}, 1, 5, 0}}) {
    // The date must be set first, because `Init` compares it with the stored day.
    host::Calendar::inst().SetNow(date);
    DailyDataModel daily;
    daily.Init();
    EXPECT_EQ(daily.dailyData().consecutiveDay, streak);
    EXPECT_EQ(daily.dailyData().totalDay, totalDay);
    EXPECT_EQ(daily.WatchVideoCntInGame(), videosKept);
    // Leaves one video for the next row to find: it is kept on the same day and cleared on a new
    // one.
    daily.WatchOneVideoInGame();
  }
  // The longest streak, reached on the 26th, stays at 2 although later streaks are shorter.
  EXPECT_EQ(host::Prefs::inst().GetInt("consecutiveDay"), 2);
  EXPECT_EQ(host::Prefs::inst().GetString("dailyData.unreadable"), "[]");
}

TEST_F(RemoteSave, TheBatchHoldsTheLastValuesUntilItIsFlushed) {
  player.AddGold(5);
  player.AddGold(5);
  Pass(COLOR_FILL, EASY, 2);
  // `Pass` has just queued both 1_1 and 1_2. Deleting the first record also withdraws its queued
  // write, so only 1_2 is expected below.
  StageModel::inst().DeleteRecord(COLOR_FILL, 1, 1);
  lobby.SaveUnlockCount(COLOR_FILL, HARD, 10);
  // Two gifts of 5 make one entry with the final 10, since a later value replaces the earlier one
  // for the same path.
  const RemoteSaveManager::Batch expected{
      {"/gold", 10},
      {"/colorFill/1_2", R"({"lv":1,"stg":2,"t":0})"},
      {"/unlockedInfo/COLOR_FILL_HARD", R"({"gameName":2,"gameMode":2,"unlockCount":10})"}};
  EXPECT_TRUE(RemoteSaveManager::inst().Pending() == expected);
  // The batch is flushed by the passing of time, so the test moves the clock forward and makes no
  // call of its own to send it.
  TimeManager::Update(0.11f);
  EXPECT_TRUE(RemoteSaveManager::inst().Pending().empty());
}

TEST_F(RemoteSave, OnlyASoundDocumentReplacesLocalProgress) {
  auto& remote = RemoteSaveManager::inst();
  Pass(SUDOKU, EASY, 3);
  // In the last two documents a sound gold value stands before the broken part. The gold must stay
  // at 0 all the same, so a document is checked as a whole before anything is applied.
  for (const char* text : {"[]", R"({"gold": 7, "sudoku": {"1_1": "{cut"}})",
                           R"({"gold": 7, "unlockedInfo": {"x": "{\"gameName\": 99}"}})"}) {
    EXPECT_FALSE(remote.UseRemoteCoverLocal(Json::Parse(text))) << text;
    EXPECT_EQ(lobby.FetchPassCount(), 3);
    EXPECT_EQ(StageModel::inst().CountRecords(SUDOKU), 3);
    EXPECT_EQ(player.gold(), 0);
  }

  // Starts after the refused documents, so that their lines do not count in the exact list below.
  test::LogCapture log;
  const char* document =
      R"({"gold": 7, "pets": 1, "sudoku": {"3_9": "{\"lv\":3,\"stg\":9,\"t\":4}"}})";
  remote.HandleRemoteJsonData(document);
  EXPECT_TRUE(remote.UseRemoteCoverLocal(Json::Parse(document)));
  // The first call reports a difference. This one adds no line, because local progress now equals
  // the document.
  remote.HandleRemoteJsonData(document);
  EXPECT_THAT(log.lines, ElementsAre("has different save", "unhandle save key:pets"));
  // The document has one record, stage 9 of level 3, and the result is 1: restored progress counts
  // records and does not take the highest stage number.
  EXPECT_EQ(lobby.GetPassStageNum(SUDOKU, HARD), 1);
  EXPECT_FALSE(StageModel::inst().HasPassed(SUDOKU, EASY, 1));
  // A save from before modes had prices keeps the modes that it has begun.
  EXPECT_EQ(lobby.GetUnlockCount(SUDOKU, HARD), 100);
}

TEST_F(RemoteSave, ARestoreBringsBackEveryGameAndLeavesNoStaleProgress) {
  // Each game's remote records are its second mode's first stages, as many as its place in the
  // catalogue; the first game's list is empty. Locally every game has won three stages of its
  // first. The catalogue also holds games that are not in the lobby.
  std::vector<GameName> games;
  for (const GameBrief& brief : lobby.cfgGame().arrGameBrief) {
    if (brief.arrInfos.size() >= 2) games.push_back(brief.name);
  }
  // Makes sure that the list really includes games outside the lobby, or the test would pass
  // without trying them.
  ASSERT_GT(games.size(), lobby.arrGameShowOrder.size());
  Json document = Json::Object({{"gold", 7}, {"freeUnlockForOldPlayer", true}});
  for (int place = 0; const GameName game : games) {
    Pass(game, EASY, 3);
    Json records = Json::Object();
    for (int stage = 1; stage <= place; ++stage) {
      // The time equals the stage number, so mixed-up records would show. The game at place 3 gets
      // 2_1, 2_2 and 2_3 with times 1, 2 and 3.
      const StageRecord record{2, stage, stage};
      // A record travels as JSON text inside a string, not as a nested object.
      records.Set(record.Key(), record.ToJson().Dump());
    }
    document.Set(StageModel::GetGameRecordKey(game), records);
    ++place;
  }
  ASSERT_TRUE(RemoteSaveManager::inst().UseRemoteCoverLocal(document));

  // Walks the games in the same order as above, so `place` is again the number of records that
  // each one was given.
  for (int place = 0; const GameName game : games) {
    SCOPED_TRACE(EnumName(game));
    StageModel stored;
    EXPECT_EQ(stored.CountRecords(game), place);
    // At place 0 there is no stage 0, so the lookup must come back empty.
    EXPECT_EQ(stored.GetRecord(game, 2, place),
              place > 0 ? std::optional(StageRecord{2, place, place}) : std::nullopt);
    EXPECT_EQ(lobby.GetPassStageNum(game, EASY), 0);
    EXPECT_EQ(lobby.GetPassStageNum(game, NORMAL), place);
    ++place;
  }
}

TEST_F(RemoteSave, ARestoreNamesEachRecordOfAStageThatTheLobbyLacksOnce) {
  // Stages count from 1, so `stages + 1` is the first number past the end. With 30 stages it would
  // be "1_31".
  const int stages = lobby.GetLevelInfo(EASY, FLOW).stageNum;
  const auto entry = [](int lv, int stg) { return StageRecord{lv, stg, 0}.ToJson().Dump(); };
  // The names "past", "again" and "mode" match no stage, so a record is judged by its own level
  // and stage. "past" and "again" hold the same stage and must give one message between them.
  Json flow = Json::Object({{"1_1", entry(1, 1)},
                            {"past", entry(1, stages + 1)},
                            {"again", entry(1, stages + 1)},
                            {"mode", entry(9, 1)}});
  const Json document = Json::Object({{"freeUnlockForOldPlayer", true},
                                      {"FLOW", flow},
                                      {"GEAR", Json::Object({{"1_1", entry(1, 1)}})}});
  const test::LogCapture log;
  ASSERT_TRUE(RemoteSaveManager::inst().UseRemoteCoverLocal(document));

  // Three messages for four bad records. The sound 1_1 of FLOW is not named, while the same stage
  // of GEAR is.
  EXPECT_THAT(log.problems,
              testing::UnorderedElementsAre(testing::HasSubstr(Format("\"FLOW/1_{}\"", stages + 1)),
                                            testing::HasSubstr("\"FLOW/9_1\""),
                                            testing::HasSubstr("\"GEAR/1_1\"")));
  EXPECT_EQ(StageModel().CountRecords(FLOW), 1);
  EXPECT_EQ(lobby.GetPassStageNum(FLOW, EASY), 1);
  // A refused record must not leave a pass count behind either.
  EXPECT_FALSE(prefs.HasKey("PassFLOW_MASTER2"));
  EXPECT_FALSE(prefs.HasKey("PassGEAR_EASY"));
}

TEST(PrefsManager, ValuesComeBackWholeWithOrWithoutScrambling) {
  // The codewords differ in length and one has characters of several bytes, so scrambling has to
  // work on bytes of any value.
  for (const char* codeword : {"", "k", "{\"密钥"}) {
    test::TempFolder folder;
    PrefsManager store(folder.Path());
    store.Initialize(false, "save.dat", codeword);
    store.SetString("name", "数独 kkk");
    // The name "n" is used for two types, which are stored apart. The unsigned value is above
    // 2,147,483,647 and would not fit in an `int`, and asking for a text named "n" gives the
    // default.
    store.SetInt("n", 1);
    store.SetInt("n", -2);
    store.SetUint("n", 4'000'000'000);
    store.SetFloatArray("reals", {0.1f, 2});
    store.SetBoolArray("flags", {true, false});
    store.SetIntArray("none", {});
    EXPECT_EQ(store.GetString("n", "default"), "default");

    // A second manager on the same folder sees nothing until the first has saved, and then has to
    // be initialized again to read the file.
    PrefsManager later(folder.Path());
    later.Initialize(true, "save.dat", codeword);
    EXPECT_FALSE(later.HasKey("n"));
    store.ManualySave();
    later.Initialize(true, "save.dat", codeword);
    EXPECT_EQ(later.GetString("name"), "数独 kkk");
    EXPECT_EQ(later.GetInt("n"), -2);
    EXPECT_THAT(later.GetFloatArray("reals"), ElementsAre(0.1f, 2));
    // A list of flags is stored as text joined by commas, which is why `GetString` can read it.
    EXPECT_EQ(later.GetString("flags"), "True,False");
    EXPECT_THAT(later.GetIntArray("none"), ElementsAre());
    // Removes the signed number only. The unsigned one of the same name remains.
    later.DeleteInt("n");
    EXPECT_EQ(later.GetUint("n"), 4'000'000'000);
    // The saved text begins as plain JSON exactly when the codeword has no characters.
    EXPECT_EQ(later.GetSaveFileAsJson().starts_with("{\"StringData\""), *codeword == 0);
  }
}

TEST(PrefsManager, SetsADamagedFileAsideAndStaysInItsFolder) {
  test::TempFolder folder;
  test::LogCapture log;
  // A folder inside the temporary one, so that a path with ".." would land where the test can
  // still look and where cleaning up reaches it.
  const auto data = folder.Path() / "data";
  ASSERT_TRUE(WriteFile(data / "save.json", "{cut"));
  PrefsManager store(data);
  store.Initialize(true, "save.json");
  EXPECT_TRUE(log.Mentions("SAVE FILE IN WRONG FORMAT"));
  EXPECT_EQ(ReadFile(data / "save.json.damaged-1"), "{cut");
  // After the damaged file is set aside, the store holds the same text as a new, empty model.
  EXPECT_EQ(store.ReadFileAsString("save"), PrefsModel().ToJson());

  store.WriteStringAsJson("../loose", "{}");
  store.Initialize(true, "../save.json");
  store.SetInt("n", 1);
  // Both names would end up one level above `data` if the ".." were followed, so the test looks
  // for them there.
  EXPECT_FALSE(ReadFile(folder.Path() / "loose.json"));
  EXPECT_FALSE(ReadFile(folder.Path() / "save.json"));
}

}  // namespace
}  // namespace cabinet
