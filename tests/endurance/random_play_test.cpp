#include <gtest/gtest.h>
#include <malloc.h>

#include <iostream>
#include <map>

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

/// What caches with a limit may still take after the first rounds.
constexpr std::size_t SPARE_OBJECTS = 200, SPARE_BYTES = 12 << 20;
constexpr int WARM_UP_ROUNDS = 1;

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
  std::vector<GameName> games = PlayableGames();

  Memory warm;
  for (int round = 1; round <= WARM_UP_ROUNDS + 1 || player.Inputs() < ShortOrLong(0, 50'000);
       ++round) {
    player.random.Shuffle(games);
    for (const GameName game : games) {
      BeginCase(Format("round {}: {}", round, game));
      player.Visit(game);
    }
    const Memory now = Memory::InUse();
    std::cout << Format("{} inputs, {} objects, {} KB\n", player.Inputs(), now.objects,
                        now.bytes >> 10);
    if (round <= WARM_UP_ROUNDS) warm = now;
    ASSERT_LT(now.objects, warm.objects + SPARE_OBJECTS);
    ASSERT_LT(now.bytes, warm.bytes + SPARE_BYTES);
  }
  EXPECT_EQ(problems.counts, decltype(problems.counts)());
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0, ShortOrLong(1, 20)));

}  // namespace
}  // namespace cabinet::endurance
