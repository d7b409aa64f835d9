/*
 * Checks how missions count play, pay their stages and survive restarts, days and damaged data.
 * Each test builds a small mission table, loads it and reports events through MissionManager; the
 * progress then lies in MissionModel and, as JSON, in prefs. Stored records have to be in place
 * before the table is loaded, since loading reads them. The clock is fixed, which keeps stored
 * times and changes of day predictable. The last test reads the shipped table instead.
 */
#include <set>

#include "ads/game_analytics.h"
#include "core/time_manager.h"
#include "lobby/mission/mission_manager.h"
#include "lobby/mission/mission_model.h"
#include "platform/base/json.h"
#include "progress/daily_data_model.h"
#include "support/fresh_player.h"
#include "support/log_capture.h"

namespace cabinet {
namespace {

using enum GameName;
using enum MissionCheckType;

// One row of the mission table, by default a mission that any solved puzzle advances. Some tests
// fill it by position, so the order of id, type, games and level matters.
struct Definition {
  std::string id;
  MissionCheckType type = COMPLETE_GAME_ANY_LEVEL;
  // "0" takes any game, "-1" base games, "-2" extensions, and "2|9" just those listed. A stage is
  // a goal and its coins: "5-20|20-50" pays 20 at a count of 5 and 50 more at 20. A level such as
  // "1_5" names the mode and the stage.
  std::string games = "0", level = "", stages = "5-20|20-50";
  MissionType repeat = MissionType::ONCE;
};

std::string Document(const std::vector<Definition>& definitions) {
  Json document = Json::Object();
  for (const Definition& d : definitions) {
    document.Set(d.id, Json::Object({{"id", d.id},
                                     {"name_t", ""},
                                     {"desc_t", ""},
                                     {"missionType", d.repeat},
                                     {"checkType", d.type},
                                     {"stageList", d.stages},
                                     {"specifiedGame", d.games},
                                     {"specifiedLevel", d.level}}));
  }
  return document.Dump();
}

class Missions : public test::FreshPlayer {
 protected:
  // The stored timestamps below are written against this date, which makes 01/02/2024 yesterday.
  Missions() { host::Calendar::inst().SetNow({2024, 1, 3, 9, 5, 7}); }

  void Load(const std::vector<Definition>& definitions) { missions.Load(Document(definitions)); }
  int Count(const std::string& id) { return model.dicMissionInfo[id].checkCount; }
  // Must come before Load. The record stands at its second stage with a count of 7, dated one
  // second before midnight.
  void StoreFromYesterday(const std::string& id) {
    prefs.SetString(
        "MissionInfo" + id,
        R"({"stageIndex":1,"checkCount":7,"checkCountLastUpdateTime":"01/02/2024 23:59:59"})");
  }

  MissionManager& missions = MissionManager::inst();
  MissionModel& model = MissionModel::inst();
};

TEST_F(Missions, CountOnlyTheirOwnGamesAndLevel) {
  Load({{.id = "any"},
        {.id = "listed", .games = "2|9"},
        {.id = "other", .games = "2"},
        {.id = "base", .games = "-1"},
        {.id = "extend", .games = "-2"},
        {.id = "level", .level = "1_5"},
        {.id = "tips", .type = USE_TIP}});
  // The amounts 1, 10 and 100 make each sum show which calls were counted: 101 is the first and
  // the third. A call without a game counts for missions limited to some games, but not for one
  // that names a level.
  missions.AddCheckCount(COMPLETE_GAME_ANY_LEVEL, 1, FLOW, "1_5");
  missions.AddCheckCount(COMPLETE_GAME_ANY_LEVEL, 10, FLOW_EXTEND, "1_6");
  missions.AddCheckCount(COMPLETE_GAME_ANY_LEVEL, 100);

  for (auto [id, count] : {std::pair{"any", 111},
                           {"listed", 101},
                           {"other", 100},
                           {"base", 101},
                           {"extend", 110},
                           {"level", 1},
                           {"tips", 0}}) {
    EXPECT_EQ(Count(id), count) << id;
  }
}

TEST_F(Missions, EachStagePaysOnceAndIsStored) {
  std::vector<std::string> events;
  // Keeps the first field of each event, which is enough to check names and order.
  GameAnalytics::inst().sink = {UNOWNED, [&](const GameAnalytics::Record& record) {
                                  const auto& [name, value] = *record.begin();
                                  events.push_back(name + " " + std::get<std::string>(value));
                                }};
  Load({{.id = "a"}, {.id = "b", .stages = "25-7"}});
  missions.AddCheckCount(COMPLETE_GAME_ANY_LEVEL, 4);
  EXPECT_FALSE(missions.HasRewardMission());
  EXPECT_EQ(missions.TryGetMissionReward("a"), std::nullopt);

  // The count is now 25, beyond both goals of "a", yet just its first stage is reported as
  // completed: the next has to wait until this one is claimed.
  missions.AddCheckCount(COMPLETE_GAME_ANY_LEVEL, 21);
  EXPECT_EQ(missions.TryGetMissionReward("a"), 20);
  EXPECT_EQ(events, (std::vector<std::string>{"quest_completed a_1", "quest_completed b_1",
                                              "quest_award a_1"}));
  // The second stage of "a" pays 50 and "b" pays 7. The count is not reset between stages, so no
  // further play is needed.
  EXPECT_EQ(missions.TryGetAllMissionReward(), 57);
  EXPECT_EQ(missions.TryGetAllMissionReward(), std::nullopt);
  EXPECT_EQ(missions.TryGetMissionReward("unknown"), std::nullopt);
  EXPECT_EQ(prefs.GetInt("AnyMissionReward"), 1);
  // Index 2 lies past the last stage, which marks the mission as finished.
  EXPECT_EQ(prefs.GetString("MissionInfoa"),
            R"({"stageIndex":2,"checkCount":25,"checkCountLastUpdateTime":"01/03/2024 09:05:07"})");
}

TEST_F(Missions, FreshRecordsCreditEarlierPlay) {
  Pass(ONE_LINE_EXTEND, GameMode::NORMAL, 10);
  for (const LevelInfo& mode : lobby.GetGameBrief(TANGRAM_SHAPES).arrInfos) {
    Pass(TANGRAM_SHAPES, mode.mode, mode.stageNum);
  }
  for (const GameName game : {FLOW, FLOW_EXTEND}) lobby.SaveUnlockCount(game, GameMode::HARD, 999);

  // A mission without a stored record is credited with modes already unlocked and stages already
  // passed, but not with the number of puzzles solved before. For whole games each one listed must
  // be finished, so "6|1" gives 0; for a named stage one of the listed games is enough.
  const std::pair<Definition, int> cases[] = {
      {{"login", LOGIN_DAY}, 1},
      {{"levels", COMPLETE_GAME_ANY_LEVEL}, 0},
      {{"modes", UNLOCK_MODE}, 2},
      {{"baseModes", UNLOCK_MODE, "-1"}, 1},
      {{"finished", COMPLETE_GAME_ALL_LEVEL, "6"}, 1},
      {{"unfinished", COMPLETE_GAME_ALL_LEVEL, "6|1"}, 0},
      {{"passed", COMPLETE_GAME_SPECIFIED_LEVEL, "1|8", "2_10"}, 1},
      {{"notPassed", COMPLETE_GAME_SPECIFIED_LEVEL, "1|8", "2_11"}, 0},
  };
  for (const auto& [definition, count] : cases) {
    Load({definition});
    EXPECT_EQ(Count(definition.id), count) << definition.id;
  }
}

TEST_F(Missions, ANewDayResetsDailyOnesAndCountsEachLoginOnce) {
  for (const char* id : {"once", "daily", "oldLogin"}) StoreFromYesterday(id);
  Load({{.id = "once"},
        {.id = "daily", .repeat = MissionType::DAILY},
        {"oldLogin", LOGIN_DAY},
        {"newLogin", LOGIN_DAY},
        {"minutes", GAME_MINUTE}});
  // These 150 seconds make two full minutes; the remaining 30 seconds do not count.
  for (int second = 0; second < 150; ++second) TimeManager::Update(1);
  EXPECT_EQ(Count("once"), 7);
  // Both the stage and the count go back to zero, while the one-time mission keeps its 7.
  EXPECT_EQ(model.dicMissionInfo["daily"].stageIndex + Count("daily"), 0);
  // Yesterday's 7 and today's login. Further updates on the same day add nothing.
  EXPECT_EQ(Count("oldLogin"), 8);
  EXPECT_EQ(Count("newLogin"), 1);
  EXPECT_EQ(Count("minutes"), 2);

  missions.AddCheckCount(COMPLETE_GAME_ANY_LEVEL);
  host::Calendar::inst().SetNow({2024, 1, 4});
  TimeManager::Update(1);
  EXPECT_EQ(Count("newLogin"), 2);
  // Midnight during play adds a login day, but the daily mission keeps the 1 it was given just
  // before.
  EXPECT_EQ(Count("daily"), 1);
}

TEST_F(Missions, BadRecordsStartAfreshAndUnknownTypesAreSkipped) {
  const test::LogCapture log;
  prefs.SetString("MissionInfotorn", "{\"stageI");
  prefs.SetString(
      "MissionInfonegative",
      R"({"stageIndex":-1,"checkCount":9,"checkCountLastUpdateTime":"01/02/2024 09:05:07"})");
  Load({{"odd", static_cast<MissionCheckType>(12)}, {"torn"}, {"negative"}});

  EXPECT_EQ(model.dicMissionData.Keys(), (std::vector<std::string>{"torn", "negative"}));
  // The negative record carries a count of 9, above the first goal of 5. Had that count been kept,
  // a reward would be waiting here.
  EXPECT_FALSE(missions.HasRewardMission());
  EXPECT_TRUE(log.Mentions("create mission manager fail!missionCheckType=12"));
  // One bad field makes the whole table fail to parse: "5" has a goal but no coins, and "x" is no
  // number.
  for (const Definition& broken : {Definition{.stages = "5"},
                                   {.stages = ""},
                                   {.games = ""},
                                   {.games = "1|x"},
                                   {.type = COMPLETE_GAME_SPECIFIED_LEVEL}}) {
    EXPECT_FALSE(ParseMissionTable(Document({broken}))) << Document({broken});
  }
}

TEST_F(Missions, GoPlaysFiveVideosADayAndOnlyForVideoMissions) {
  DailyDataModel::inst().Init();
  Load({{"video", WATCH_VIDEO_AD}, {"tips", USE_TIP}});
  missions.GoToCompleteMission("tips");
  EXPECT_EQ(player.gold(), 0);

  // Seven tries, of which five play a video. Each of those adds one to the count and 25 coins,
  // hence 125.
  for (int i = 0; i < 7; ++i) missions.GoToCompleteMission("video");
  EXPECT_EQ(Count("video"), 5);
  EXPECT_EQ(player.gold(), 125);
}

TEST_F(Missions, TheShippedOnesCanAllBeFinished) {
  missions.Init();
  std::set<MissionCheckType> types;
  for (const auto& [id, mission] : model.dicMissionData) {
    SCOPED_TRACE(id);
    types.insert(mission.checkType);
    EXPECT_TRUE(std::ranges::is_sorted(mission.lstStage, {}, &MissionStageData::checkCount));
    int stagesInScope = 0;
    for (const GameName game : mission.Scope()) {
      stagesInScope += lobby.GetGameBrief(game).totalNum;
      if (const auto stage = mission.SpecifiedStage(game)) {
        EXPECT_TRUE(lobby.HasStage(*stage));
      }
    }
    // The goals rise, so the last is the largest. It must not exceed the number of stages in the
    // mission's games, or the mission could not be finished by solving new puzzles.
    EXPECT_LE(mission.lstStage.back().checkCount, stagesInScope);
  }
  // Holds when each check type occurs in at least one shipped mission.
  EXPECT_EQ(types.size(), EnumValues<MissionCheckType>().size());
}

}  // namespace
}  // namespace cabinet
