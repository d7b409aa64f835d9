/*
 * Puts a game's levels through a row of filters: listed and unique, then proved, then, if asked,
 * won by touch. A level that fails is logged and dropped, so the later, slower steps do not see it
 * and the rest are still checked. The verdict compares the survivors with a total fixed at the
 * start, which also counts missing stages.
 */
#include <algorithm>
#include <ostream>

#include "levels/commands.h"
#include "levels/play.h"
#include "levels/workers.h"
#include "platform/engine/resources.h"

namespace cabinet::levels {
namespace {

/// Runs a step on a level, and logs why when it fails.
bool Passes(const Level& level, auto step) {
  try {
    step();
    return true;
  } catch (const DataError& error) {
    Log::Error("{} {}: {}", level.name, level.Key(), error.what());
    return false;
  }
}

bool IsPromised(const Level& level, const std::vector<int>& counts) {
  // The first test guards the index: a mode beyond the catalogue's list has no count.
  return LevelOf(level.mode) <= std::ssize(counts) && level.num <= counts[LevelOf(level.mode) - 1];
}

/// Logs the stages that the catalogue promises and the files lack, and counts them.
int CountMissing(GameName game, const std::vector<Level>& levels, const std::vector<int>& counts) {
  int missing = 0;
  for (int number = 1; number <= std::ssize(counts); ++number) {
    // A surplus stage cannot fill a gap. With 4 promised and stages 1, 2, 3 and 5 on file, 3 are
    // found and 1 is missing.
    const auto found = std::ranges::count_if(levels, [&](const Level& level) {
      return LevelOf(level.mode) == number && IsPromised(level, counts);
    });
    const int promised = counts[number - 1];
    if (found == promised) continue;
    Log::Error("{} {}: the catalogue promises {} levels, found {}", game, ModeOfLevel(number),
               promised, found);
    missing += promised - static_cast<int>(found);
  }
  return missing;
}

/// The levels that the catalogue lists and that repeat no earlier one.
std::vector<Level> ListedAndUnique(std::vector<Level> levels, const std::vector<int>& counts) {
  std::map<std::string, std::string> keyOfForm;
  std::vector<Level> kept;
  for (Level& level : levels) {
    const bool passes = Passes(level, [&] {
      // Comes before the form is recorded, so that an unlisted level cannot claim it and make a
      // listed one look like the repeat.
      Require(IsPromised(level, counts), "the catalogue does not list it");
      const auto [first, isNew] =
          keyOfForm.try_emplace(KitOf(level.name).Canonical(level), level.Key());
      Require(isNew, "it repeats {}", first->second);
    });
    if (passes) kept.push_back(std::move(level));
  }
  return kept;
}

/// The levels that pass a step. Each worker has its own `Player` for the step to use.
std::vector<Level> Passing(const Shelf& shelf, const std::vector<Level>& levels, int jobs,
                           void (*step)(const Level&, Player&)) {
  const auto passed = CheckInWorkers(levels.size(), jobs, [&]() -> Check {
    // Player holds a unique_ptr and cannot be copied; sharing it keeps the check itself copyable.
    return [&, player = std::make_shared<Player>(shelf.Assets())](std::size_t item) {
      return Passes(levels[item], [&] { step(levels[item], *player); });
    };
  });
  // Rebuilt by index, so the survivors stay in playing order whichever worker took them.
  std::vector<Level> kept;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (passed[i]) kept.push_back(levels[i]);
  }
  return kept;
}

}  // namespace

bool Verify(const Shelf& shelf, GameName game, const VerifyOptions& options, std::ostream& out) {
  const std::vector<int> counts = shelf.StageCounts(game);
  std::vector<Level> levels = shelf.ReadGame(game);
  // Counted before any filter runs. If 2 of 40 promised stages are missing, the total is 40 with
  // 38 levels left to prove, so the game cannot pass.
  const auto total = std::ssize(levels) + CountMissing(game, levels, counts);

  engine::Resources::inst().SetRoot(shelf.Assets());
  levels = ListedAndUnique(std::move(levels), counts);
  levels = Passing(shelf, levels, options.jobs, [](const Level& level, Player&) {
    GameSltInfo::inst() = level;
    KitOf(level.name).Prove(level);
  });
  if (options.play) {
    levels = Passing(shelf, levels, options.jobs,
                     [](const Level& level, Player& player) { player.Win(level); });
  }

  out << fmt::format("{} {}/{}", game, levels.size(), total) << std::endl;
  // Without the second test, a game with nothing on file and nothing promised would pass as 0 of
  // 0.
  return std::ssize(levels) == total && total > 0;
}

}  // namespace cabinet::levels
