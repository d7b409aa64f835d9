#include <gmock/gmock.h>

#include <set>

#include "core/asset_manager.h"
#include "i18n/game_text.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/host/device.h"
#include "progress/diff_config.h"
#include "progress/finish/next_step.h"
#include "progress/game_level_data_tool.h"
#include "progress/game_manager.h"
#include "progress/lobby_utils.h"
#include "support/fresh_player.h"
#include "support/log_capture.h"

namespace cabinet {
namespace {

using enum GameName;
using GameMode::EASY, GameMode::NORMAL, GameMode::HARD, GameMode::ELITE;
using testing::ElementsAre;
using Catalogue = test::FreshPlayer;
using Unlocking = test::FreshPlayer;

std::string ShippedText() { return *AssetManager::LoadText("cfg/GameCfg"); }

TEST_F(Catalogue, ShippedDataKeepsThePromisesThatTheCodeReliesOn) {
  const std::multiset<GameName> cards(lobby.arrGameShowOrder.begin(), lobby.arrGameShowOrder.end());
  for (const auto& [code, order] : lobby.cfgGame().dicGameOrder) {
    EXPECT_THAT(LobbyUtils::FormateRmtGameOrder(order), testing::UnorderedElementsAreArray(cards));
  }
  std::set<BrainType> trained;
  for (const GameName game : lobby.lstGames) {
    SCOPED_TRACE(EnumName(game));
    const GameBrief& brief = lobby.GetGameBrief(game);
    trained.insert(brief.brainType);
    // Neither a companion nor a recommended game is asked for its lock when it is entered.
    if (LobbyUtils::IsExtendGame(game)) {
      EXPECT_EQ(brief.unlockCoin, 0);
    }
    if (brief.recommendGame != game) {
      EXPECT_EQ(lobby.GetGameBrief(brief.recommendGame).unlockCoin, 0);
    }
    for (const LevelInfo& info : brief.arrInfos) {
      EXPECT_TRUE(info.unlockCoin == 0 ||
                  (info.freeUnlock >= 1 && info.freeUnlock < info.stageNum));
    }
    // One win must never be worth two levels, or a relaunch would work out another level.
    for (int level = 1; level <= player.maxLevel; ++level) {
      ASSERT_GE(player.GetLevelData(level).exp, brief.expPerLevel) << level;
    }
  }
  EXPECT_EQ(trained.size(), EnumValues<BrainType>().size());
}

TEST_F(Catalogue, EntriesAreSortedAndTheOrderFollowsTheDeviceLanguage) {
  Json cfg = Json::Parse(ShippedText());
  const auto entries = cfg["arrGameBrief"].Items();
  cfg.Set("arrGameBrief", Json::Array({entries.rbegin(), entries.rend()}));
  cfg.Set("dicGameOrder", Json::Parse(R"({"default": [12, 30, 1, -2], "fr": [9]})"));
  lobby.InitGameCfg(cfg.Dump());

  lobby.UpdateGameShowOrder();
  EXPECT_THAT(lobby.lstGames, ElementsAre(SUDOKU, ONE_LINE, ONE_LINE_EXTEND));
  EXPECT_EQ(lobby.GetGameBrief(SUDOKU).totalNum, 400);
  host::Device::inst().language = host::SystemLanguage::FRENCH;
  lobby.UpdateGameShowOrder();
  EXPECT_THAT(lobby.arrGameShowOrder, ElementsAre(FLOW));
}

TEST_F(Catalogue, BadDocumentsAndLookUpsAreLoggedAndChangeNothing) {
  struct Case {
    const char *from, *to;
  };
  for (const auto [from, to] : {Case{"\"arrInfos\"", "arrInfos"},
                                {"\"name\": 12,", "\"name\": 13,"},
                                {"\"extendGame\": 8", "\"extendGame\": 80"},
                                {"\"mode\": 1,", "\"mode\": 2,"},
                                {"\"stageNum\": 100", "\"stageNum\": 1000000"},
                                {"\"default\"", "\"en_US\""}}) {
    test::LogCapture log;
    lobby.InitGameCfg(ReplaceAll(ShippedText(), from, to));
    EXPECT_TRUE(log.Mentions("bad catalogue")) << to;
    EXPECT_EQ(lobby.GetGameBrief(SUDOKU).name, SUDOKU);
  }

  test::LogCapture log;
  EXPECT_TRUE(lobby.GetGameBrief(GameName::DEF).arrInfos.empty());
  EXPECT_EQ(lobby.GetUnlockCount(SUDOKU, GameMode::MODE15), 0);
  EXPECT_FALSE(GameLevelDataTool::ReadLevelText({SUDOKU, EASY, 9999}));
  EXPECT_FALSE(GameLevelDataTool::ReadLevelText({SUDOKU, GameMode::MODE15, 1}));
  EXPECT_TRUE(log.Mentions("no game DEF"));
  EXPECT_TRUE(log.Mentions("no mode MODE15 of SUDOKU"));
  EXPECT_TRUE(log.Mentions("Load mode data GameLevelData/Sudoku/1 error"));
  EXPECT_TRUE(log.Mentions("Load mode data GameLevelData/Sudoku/15 error"));
}

TEST_F(Catalogue, AGameWithABadFieldIsLeftOutAloneAndNamed) {
  const std::string shipped = ShippedText();
  const std::vector<GameName> games = lobby.lstGames;
  struct Case {
    const char *from, *to;
    GameName game;
    const char* named;
  };
  for (const auto& [from, to, game, named] : {
           Case{"\"expPerLevel\": 20,", "\"expPerLevel\": 3000000,", SUDOKU,
                "\"expPerLevel\" 3000000"},
           {"\"expPerLevel\": 20,", "\"expPerLevel\": -1,", SUDOKU, "\"expPerLevel\" -1"},
           {"\"stageNum\": 100, \"unlockCoin\": 100,", "\"stageNum\": 100, \"unlockCoin\": -100,",
            SUDOKU, "SUDOKU HARD has the \"unlockCoin\" -100"},
           {"\"stageNum\": 100, \"unlockCoin\": 100, \"freeUnlock\": 10}",
            "\"stageNum\": 100, \"unlockCoin\": 100, \"freeUnlock\": 101}", SUDOKU,
            "SUDOKU HARD has the \"freeUnlock\" 101"},
           // Its companion takes its card; a game that recommended it recommends none.
           {"\"name\": 9, \"extendGame\": 11, \"brainType\": 4,\n      \"expPerLevel\": 10, "
            "\"unlockLevel\": 1, \"unlockCoin\": 0,",
            "\"name\": 9, \"extendGame\": 11, \"brainType\": 4,\n      \"expPerLevel\": 10, "
            "\"unlockLevel\": 1, \"unlockCoin\": -5,",
            FLOW, "FLOW has the \"unlockCoin\" -5"},
           // Its game has no second tab.
           {"\"stageNum\": 60, \"unlockCoin\": 100, \"freeUnlock\": 10}",
            "\"stageNum\": 60, \"unlockCoin\": 100, \"freeUnlock\": 61}", ONE_LINE_EXTEND,
            "ONE_LINE_EXTEND HARD has the \"freeUnlock\" 61"},
       }) {
    SCOPED_TRACE(to);
    ASSERT_EQ(ReplaceAll(shipped, from, "").size(), shipped.size() - std::string_view(from).size());
    const test::LogCapture log;
    lobby.InitGameCfg(ReplaceAll(shipped, from, to));
    lobby.UpdateGameShowOrder();

    EXPECT_THAT(log.problems,
                ElementsAre(testing::AllOf(testing::HasSubstr("bad catalogue"),
                                           testing::HasSubstr(EnumName(game) + " is left out"),
                                           testing::HasSubstr(named))));
    std::vector<GameName> others = games;
    std::erase(others, game);
    EXPECT_EQ(lobby.lstGames, others);
    EXPECT_TRUE(lobby.GetGameBrief(game).arrInfos.empty());
    for (const GameName shown : lobby.lstGames) {
      EXPECT_NE(lobby.GetGameBrief(shown).extendGame, game);
      EXPECT_NE(lobby.GetGameBrief(shown).recommendGame, game);
    }
    lobby.InitGameCfg(shipped);
  }
}

TEST_F(Catalogue, ModesAreNamedByTheirLabelOrElseTheirValue) {
  using namespace GameText;
  lobby.InitGameCfg(ReplaceAll(ShippedText(), "\"Normal\"", "\"Classic Shapes 2\""));
  EXPECT_EQ(LobbyUtils::GetModeName(NORMAL, SUDOKU),
            GAME_MODE_EXTEND1() + " " + GAME_MODE_EXTEND2() + " 2");
  EXPECT_THAT(LobbyUtils::GetModeName(EASY, FLOW_EXTEND),
              testing::StartsWith(GAME_MODE_FLOW_BRIDGES()));
  EXPECT_EQ(LobbyUtils::GetModeName(GameMode::MASTER2, PLUMBER), GAME_MODE_MASTER() + "B");
  GameSltInfo::inst() = {SUDOKU, HARD, 1};
  EXPECT_EQ(LobbyUtils::GetModeName(), GAME_MODE_HARD());
}

TEST_F(Catalogue, AStaleLastStageIsNotOffered) {
  LobbyUtils::SaveLastPlayGame(7, HARD, FLOW);
  EXPECT_EQ(lobby.FindLastPlay(), (GameSltInfo{FLOW, HARD, 7}));
  for (const char* key : {"LAST_PLAY_GAME", "LAST_PLAY_MODE", "LAST_PLAY_STAGE"}) {
    LobbyUtils::SaveLastPlayGame(7, HARD, FLOW);
    prefs.SetInt(key, 999);
    EXPECT_FALSE(lobby.FindLastPlay()) << key;
  }
}

TEST(DiffConfig, AListThatBeginsWithAllNamesTheExceptions) {
  struct Case {
    std::vector<std::string> list;
    bool isOn;
  };
  for (const auto& [list, isOn] : {Case{{"ALL"}, true},
                                   {{"ALL", "CN"}, false},
                                   {{"US", "CN"}, true},
                                   {{"US"}, false},
                                   {{}, false}}) {
    EXPECT_EQ(DiffConfig::IsCountryInCountryList("CN", list), isOn) << testing::PrintToString(list);
  }
}

TEST(GameManager, GamesShareOneEntryObjectWhichIsDisposedBetweenEntries) {
  struct Entry {
    Entry() { Instance<std::string>() += "make "; }
    void Init() { Instance<std::string>() += "init "; }
    void Dispose() { Instance<std::string>() += "dispose "; }
  };
  auto& games = GameManager::inst();
  games.Register({TANGRAM, TANGRAM_CLASSIC}, &Entry::Init, &Entry::Dispose);
  games.Register({SUDOKU}, &Entry::Init);
  for (const GameName game : {TANGRAM, GameName::DEF, TANGRAM_CLASSIC, SUDOKU, SUDOKU})
    games.ChangeGame(game);
  EXPECT_EQ(Instance<std::string>(), "make init dispose init make init init ");
}

TEST_F(Unlocking, AModeOpensNotAtAllForItsTrialOrWholly) {
  const LevelInfo priced = lobby.GetLevelInfo(HARD, SUDOKU);
  struct Case {
    GameMode mode;
    std::optional<int> stored;
    int count;
  };
  for (const auto& [mode, stored, count] : {Case{HARD, {}, 0},
                                            {HARD, priced.freeUnlock, priced.freeUnlock},
                                            {HARD, priced.freeUnlock + 1, priced.stageNum},
                                            {EASY, 3, 100}}) {
    const std::string key = "unlockSUDOKU_" + EnumName(mode);
    if (stored) prefs.SetInt(key, *stored);
    EXPECT_EQ(lobby.GetUnlockCount(SUDOKU, mode), count);
    EXPECT_EQ(prefs.GetInt(key, -1), count);
  }
}

TEST_F(Unlocking, ReachingAGamesLevelOpensAndQueuesItOnce) {
  prefs.SetString("NeedShowGameOpen", "[3,");
  player.SetLevel(1);
  LobbyUtils::CheckLevelGameUnlock();
  EXPECT_EQ(prefs.GetString("NeedShowGameOpen"), "[]");
  EXPECT_EQ(prefs.GetString("NeedShowGameOpen.unreadable"), "[3,");

  lobby.SaveUnlockState(FILL_ONE_LINE, UnlockState::CAN_TRY);
  player.SetLevel(3);
  EXPECT_EQ(lobby.GetUnlockState(PLUMBER), UnlockState::LOCK);
  LobbyUtils::CheckLevelGameUnlock();
  LobbyUtils::CheckLevelGameUnlock();
  EXPECT_EQ(prefs.GetString("NeedShowGameOpen"), "[3,13]");
  EXPECT_EQ(prefs.GetInt("GameUnlock3", -1), 0);
  EXPECT_EQ(lobby.GetUnlockState(ESCAPE), UnlockState::LOCK);
}

TEST_F(Unlocking, NextNeverLeadsPastALock) {
  using enum NextStep::Kind;
  const auto last = [&](GameName game, GameMode mode) {
    return GameSltInfo{game, mode, lobby.GetLevelInfo(mode, game).stageNum};
  };
  DiffConfig::Init();
  lobby.SaveUnlockState(PLUMBER, UnlockState::CAN_TRY);
  lobby.SaveUnlockCount(SUDOKU, ELITE, 10);
  Pass(ONE_LINE, EASY, 1);
  Pass(COLOR_FILL, EASY, lobby.GetGameBrief(COLOR_FILL).recommendNeedLevel);

  const std::pair<GameSltInfo, NextStep> cases[] = {
      {{PLUMBER, EASY, 4}, {PLAY_ON}},
      {{PLUMBER, EASY, 5}, {UNLOCK_GAME, PLUMBER}},
      {last(SUDOKU, EASY), {PLAY_ON}},
      {last(SUDOKU, NORMAL), {UNLOCK_MODE, SUDOKU, HARD}},
      {{SUDOKU, ELITE, 9}, {PLAY_ON}},
      {{SUDOKU, ELITE, 10}, {UNLOCK_MODE, SUDOKU, ELITE}},
      {last(SUDOKU, ELITE), {PLAY_ON}},
      {{COLOR_FILL, EASY, 9}, {RECOMMENDED_GAME, FLOW}},
      {last(ONE_LINE, HARD), {EXTEND_GAME, ONE_LINE_EXTEND}},
      {last(SUDOKU, HARD), {UNTRIED_GAME, FLOW}},
  };
  for (const auto& [won, step] : cases) {
    EXPECT_EQ(NextStep::After(won), step) << EnumName(won.name) << ' ' << won.Key();
  }
}

}  // namespace
}  // namespace cabinet
