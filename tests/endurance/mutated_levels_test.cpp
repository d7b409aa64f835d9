/*
 * Feeds the app damaged levels one at a time and checks that it survives them. Each round mutates
 * the text of a shipped level, and Enter writes it to a private assets folder and opens it. If the
 * app has then left the lobby, random touches follow, sometimes after the level's own answer.
 * Refusing a level is no failure, but an unharmed one must still open at the end.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "endurance/endurance.h"
#include "endurance/mutation.h"
#include "endurance/random_player.h"
#include "platform/engine/resources.h"
#include "progress/lobby_utils.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "ui/window_manager.h"

namespace cabinet::endurance {
namespace {

namespace fs = std::filesystem;

/// Also those that have a reader but no place in the lobby.
std::vector<GameName> GamesWithLevels() {
  std::vector<GameName> games;
  for (const GameName game : EnumValues<GameName>()) {
    if (game != GameName::DEF && !Shipped().ReadMode(game, GameMode::EASY).empty()) {
      games.push_back(game);
    }
  }
  return games;
}

/// Runs the app on resources that have no level but the one under test. A crash leaves that
/// folder behind.
class MutatedLevels : public testing::TestWithParam<GameName> {
 protected:
  MutatedLevels() {
    for (const fs::path& shipped : fs::directory_iterator(Shipped().Assets())) {
      // Left out so that the levels Enter writes land in the temporary folder, not behind a link
      // to the shipped ones.
      if (shipped.filename() == "GameLevelData") continue;
      fs::create_symlink(shipped, assets.Path() / shipped.filename());
    }
    // Built only once the folder is filled, hence the optional. As it is declared after the
    // folder, it is also destroyed first.
    player.emplace(DriverOptions{{.assets = assets.Path()}, SeedOf(static_cast<int>(GetParam()))});
    Log::SetEcho(Log::Echo::NOTHING);
  }
  ~MutatedLevels() override { Log::SetEcho(Log::Echo::PROBLEMS); }

  /// Whether the game takes the text without a complaint.
  bool Enter(const GameSltInfo& stage, const std::string& text) {
    levels::Shelf(assets.Path()).WriteMode(stage.name, stage.mode, {{stage.num, text}});
    // Keeps a cached copy of the previous text from being opened instead.
    engine::Resources::inst().UnloadUnused();
    const test::LogCapture log;
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinGame(stage.num, stage.mode, stage.name);
    player->driver.Step(2);
    WindowManager::Close(WindowId::LB_SEVENT_REWARD);
    // An empty log counts as accepted, and so does one with nothing but these unregister messages.
    return std::ranges::all_of(log.problems, [](const std::string& problem) {
      return problem.starts_with("@WindowManager unregister");
    });
  }

  /// Its answer may no longer win, but reaches deeper than random touches.
  void TryAnswerOf(const levels::Level& level) {
    try {
      levels::KitOf(level.name).Play(level, player->driver);
    } catch (const DataError&) {
      player->driver.Release();
    }
  }

  test::TempFolder assets;
  std::optional<RandomPlayer> player;
};

TEST_P(MutatedLevels, AreRefusedOrCanBePlayed) {
  Random& random = player->random;
  const std::vector<levels::Level> levels = Shipped().ReadGame(GetParam());
  const int count = ShortOrLong(12, 500);
  int accepted = 0;
  for (int number = 1; number <= count; ++number) {
    // The first level gets an extra share: among ten levels it is drawn 19 times in 100, the
    // others 9 times each.
    const levels::Level& level = levels[random.Chance(0.1) ? 0 : random.Range(0, levels.size())];
    // About three texts in ten get a second change, and one in eleven a third.
    std::string text = Mutated(level.text, random);
    while (random.Chance(0.3)) text = Mutated(text, random);
    BeginCase(Format("{}: {} in {}", number, level.Key(), assets.Path().string()));

    const bool isAccepted = Enter(level, text);
    accepted += isAccepted;
    if (!LobbyUtils::IsInLobby()) {
      player->driver.Wait(random.Range(0.f, 1.5f));
      player->driver.Render();
      // A refused level can get here too, but only gets the random touches.
      if (isAccepted && random.Chance(0.4)) TryAnswerOf({level, text});
      player->Scribble(25);
      player->driver.Render();
      player->driver.Monkey(8);
    }
    player->GoHome();
  }
  std::cout << Format("{}: {} of {} accepted\n", GetParam(), accepted, count);
  // Shows whether the mutations before it did lasting harm to the running app.
  EXPECT_TRUE(Enter(levels.back(), levels.back().text)) << "a sound level no longer opens";
}

INSTANTIATE_TEST_SUITE_P(Game, MutatedLevels, testing::ValuesIn(GamesWithLevels()),
                         [](const auto& game) { return EnumName(game.param); });

}  // namespace
}  // namespace cabinet::endurance
