/*
 * Kills the app at random moments and checks that its save matches a finished frame. Rehearse
 * plays a seed once and records the state after each frame. PlayUntilKilled then repeats that play
 * in a forked child until a timer kills it, and returns the last finished frame. That number
 * indexes the rehearsal's list, so both runs must go through Play with one seed and stay alike
 * frame by frame. A separate test checks that a prize still owed at shutdown is paid once.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <iostream>
#include <span>

#include "endurance/endurance.h"
#include "endurance/random_player.h"
#include "platform/host/prefs_file.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/prefs_def.h"
#include "progress/stage_model.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "ui/window_manager.h"

namespace cabinet::endurance {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The player as a frame left them.
struct State {
  static State Now() {
    const CharModel& player = CharModel::inst();
    const host::Prefs& prefs = host::Prefs::inst();
    // Promised coins count as gold, so paying a prize leaves the sum alone: 0 gold with 25
    // promised equals 25 gold with none.
    return {prefs.Values(), player.gold() + prefs.GetInt(PrefsDef::PROMISED_COINS), player.level(),
            player.exp()};
  }

  host::PrefTable values;
  int gold = 0, level = 0, exp = 0;
};

struct Frame {
  std::shared_ptr<const State> state;
  Clock::duration length;
  bool saves = false;
};

/// Wins a few stages and pokes about, in the same way each time for one seed.
void Play(const fs::path& folder, std::uint64_t seed, const Action& onFrame) {
  RandomPlayer player({{.dataFolder = folder}, seed});
  player.driver.onFrame.Add(onFrame);
  std::vector<GameName> games = Shipped().LobbyGames();
  // Its tips come from other threads, so no two runs agree on the frame.
  std::erase(games, GameName::ESCAPE);
  player.random.Shuffle(games);
  for (const GameName game : std::span(games).first(4)) {
    for (int stage = 1; stage <= 2; ++stage) player.Win({game, GameMode::EASY, stage});
    player.driver.Wait(3);
    player.driver.Monkey(15);
    player.GoHome();
  }
}

std::vector<Frame> Rehearse(std::uint64_t seed) {
  const test::TempFolder folder;
  std::vector<Frame> frames;
  auto start = Clock::now();
  const auto record = [&] {
    const bool saves =
        frames.empty() || frames.back().state->values != host::Prefs::inst().Values();
    // Read before the state is copied, while the clock restarts after it, so the copy does not
    // lengthen a frame. Frames that change no stored value share the previous state.
    const auto length = Clock::now() - start;
    frames.push_back(
        {saves ? std::make_shared<State>(State::Now()) : frames.back().state, length, saves});
    start = Clock::now();
  };
  Play(folder.Path(), seed, {UNOWNED, record});
  return frames;
}

void KillSelfAfter(std::chrono::nanoseconds delay) {
  sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
  timer_t timer{};
  timer_create(CLOCK_MONOTONIC, &event, &timer);
  // Zero would disarm the timer, and tv_nsec must stay below a full second.
  const itimerspec when{.it_value = {.tv_nsec = std::clamp(delay.count(), 1L, 999'999'999L)}};
  timer_settime(timer, 0, &when, nullptr);
}

/// Plays in a child process, which is killed `delay` after its frame `armedAt`. Gives the last
/// frame that it saw finished.
int PlayUntilKilled(const fs::path& folder, std::uint64_t seed, int armedAt,
                    Clock::duration delay) {
  // Shared memory lets the parent read the count once the child is dead. It starts at -1, so the
  // first frame makes it 0, that frame's index in the rehearsal.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANON, -1, 0);
  int& finished = *static_cast<int*>(shared) = -1;
  const pid_t child = fork();
  if (child == 0) {
    // A forked child does not inherit interval timers, so it sets its own limit.
    BeginCase(Format("kill after frame {}", armedAt));
    Play(folder, seed, {UNOWNED, [&] {
                          if (++finished == armedAt) KillSelfAfter(delay);
                        }});
    // Reached only if the play ends before the kill; the parent's check for SIGKILL then fails.
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  const int result = finished;
  munmap(shared, sizeof(int));
  return result;
}

void ExpectRelaunchWith(const State& state, const fs::path& folder) {
  const test::LogCapture log;
  const RandomPlayer player({{.dataFolder = folder}});
  const State now = State::Now();
  EXPECT_EQ(now.gold, state.gold);
  EXPECT_EQ(now.level, state.level);
  EXPECT_EQ(now.exp, state.exp);
  for (const GameName game : LobbyModel::inst().lstGames) {
    EXPECT_EQ(StageModel::inst().CountRecords(game), LobbyModel::inst().FetchPassCount(game))
        << EnumName(game);
  }
  EXPECT_EQ(log.problems, std::vector<std::string>());
}

class Kills : public testing::TestWithParam<int> {};

TEST(PromisedCoins, SurviveAKillAndArePaidOnce) {
  constexpr int PRIZE = 25;
  const test::TempFolder folder, untilShown;
  {
    RandomPlayer player({{.dataFolder = folder.Path()}});
    Driver& app = player.driver;
    // A prize is paid when its pop-up goes away.
    WindowManager::Open(WindowId::COIN_ACHIEVE, PRIZE, ObtainType::OT_MISSION_REWARD, Action());
    app.WaitFor("btnReceive");
    app.Wait(1);
    // Taken while the pop-up still waits, so this copy holds a prize that is promised but not
    // paid.
    fs::copy(folder.Path(), untilShown.Path());
    ASSERT_EQ(CharModel::inst().gold(), 0);
    app.Tap("btnReceive");
    app.Wait(1);
  }
  for (const test::TempFolder* save : {&untilShown, &folder}) {
    Driver app({{.dataFolder = save->Path()}});
    EXPECT_EQ(CharModel::inst().gold(), PRIZE);
    // A second launch must not pay again.
    app.Relaunch();
    EXPECT_EQ(CharModel::inst().gold(), PRIZE);
  }
}

TEST_P(Kills, LeaveTheStateOfAFinishedFrame) {
  const std::uint64_t seed = SeedOf(GetParam());
  BeginCase("rehearsal");
  const std::vector<Frame> frames = Rehearse(seed);
  Random random(seed);

  for (int kill = 0; kill < ShortOrLong(4, 20); ++kill) {
    // Few frames save anything, so three kills in four are aimed at one that does.
    int target = 0;
    do {
      // At least a hundred frames follow the target, which gives a late kill room and keeps
      // finished + 1 inside the list. The loop needs a saving frame within this range to end.
      target = random.Range(1, static_cast<int>(frames.size()) - 100);
    } while (kill % 4 != 0 && !frames[target].saves);
    // From 0 to 119 percent of the target's rehearsed length: with 10 ms and a draw of 50, the
    // kill is due 5 ms after the frame before it.
    const auto delay = frames[target].length * random.Range(0, 120) / 100;

    const test::TempFolder folder, copy;
    const int finished = PlayUntilKilled(folder.Path(), seed, target - 1, delay);
    BeginCase(Format("killed {} frames later", finished - target + 1));
    // Reading a save tidies it, which must be left to the relaunch.
    fs::copy(folder.Path(), copy.Path());
    const host::PrefTable stored = host::PrefsFile(copy.Path()).Load();
    const State& before = *frames.at(finished).state;
    // The kill can fall after a frame's write but before that frame is counted, so the next state
    // is allowed too. Any other content fails the assertion below.
    const State& state = stored == before.values ? before : *frames.at(finished + 1).state;
    ASSERT_EQ(stored, state.values);
    ExpectRelaunchWith(state, folder.Path());
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, Kills, testing::Range(0, ShortOrLong(1, 10)));

}  // namespace
}  // namespace cabinet::endurance
