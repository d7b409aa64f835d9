#include <gtest/gtest.h>
#include <malloc.h>

#include <iostream>
#include <map>
#include <ranges>

#include "endurance/endurance.h"
#include "endurance/random_player.h"
#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "progress/lobby_utils.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace cabinet::endurance {
namespace {

struct Memory {
  static Memory InUse() {
    // The pools, which hold as much as the largest board so far, empty themselves for a restart.
    LobbyUtils::OnRestart()();
    objects::FreeDisposed();
    engine::Resources::inst().UnloadUnused();
#ifdef __SANITIZE_ADDRESS__
    return {objects::Count(), __sanitizer_get_current_allocated_bytes()};
#else
    return {objects::Count(), mallinfo2().uordblks};
#endif
  }

  std::size_t objects = 0, bytes = 0;
};

/// From the most in the first half of the rounds to the least in the last two. What comes and goes,
/// such as a theme's effects, so does not count.
long Growth(const std::vector<Memory>& rounds, std::size_t Memory::*measure) {
  const auto values = rounds | std::views::transform(measure);
  return std::ranges::min(values | std::views::reverse | std::views::take(2)) -
         std::ranges::max(values | std::views::take(rounds.size() / 2));
}

/// Counts each warning and error, where a `LogCapture` would itself fill the memory.
struct Problems : Tracked {
  Problems() { Log::AddListener({this, &Problems::OnEntry}); }
  void OnEntry(const LogEntry& entry) {
    if (entry.type != LogType::INFO) ++counts[entry.message];
  }

  std::map<std::string, int> counts;
};

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, EveryGameOpensNothingGoesWrongAndMemoryStaysFlat) {
  const Problems problems;
  const IVec2 screen = GetParam() % 2 == 0 ? IVec2(640, 1136) : IVec2(540, 1170);
  RandomPlayer player({{.size = screen}, SeedOf(GetParam())});
  std::vector<GameName> games = Shipped().LobbyGames();

  std::vector<Memory> rounds;
  while (rounds.size() < 3 || player.Inputs() < ShortOrLong(0, 50'000)) {
    player.random.Shuffle(games);
    for (const GameName game : games) {
      BeginCase(Format("round {}: {}", rounds.size() + 1, game));
      player.Visit(game);
    }
    const Memory now = rounds.emplace_back(Memory::InUse());
    std::cout << Format("{} inputs, {} objects, {} KB\n", player.Inputs(), now.objects,
                        now.bytes >> 10);
  }
  // Caches take many rounds to fill, so the short form sees only gross leaks of the heap.
  EXPECT_LE(Growth(rounds, &Memory::objects), 100);
  EXPECT_LE(Growth(rounds, &Memory::bytes), ShortOrLong(16, 4) << 20);
  EXPECT_EQ(problems.counts, decltype(problems.counts)());
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0, ShortOrLong(1, 20)));

}  // namespace
}  // namespace cabinet::endurance
