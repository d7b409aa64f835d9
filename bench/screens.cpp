#include "screens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numeric>

#include "app/application.h"
#include "driver/sample_window.h"
#include "levels/shelf.h"
#include "lobby/reward/seven_reward_tool.h"
#include "platform/engine/resources.h"
#include "platform/gfx/redraw.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet::bench {
namespace {

constexpr float SETTLE_SECONDS = 2;

/// Runs `measure` on a new launch of the app, once its lobby is on the screen.
benchmark::internal::Benchmark* Register(const std::string& name,
                                         std::function<void(benchmark::State&, Driver&)> measure) {
  const auto run = [measure](benchmark::State& state) {
    try {
      Driver driver({{.quickStart = true}});
      driver.SkipSplash();
      // Or the daily reward would open over every game.
      SevenRewardTool::inst().SaveRewardInfo();
      driver.Render();
      measure(state, driver);
    } catch (const DataError& error) {
      state.SkipWithError(error.what());
    }
  };
  return benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond);
}

void RunFrame(Driver& driver) {
  driver.Step();
  gfx::RequestRedraw();
  driver.App().Draw();
}

/// In seconds of processor time, which other work on the machine does not inflate.
double TimeOf(const std::function<void()>& work) {
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Registers the longest frame from `begin` until all has settled. It runs once, since only the
/// first time has to load packages and render art.
void RegisterLongestFrame(const std::string& name, std::function<void(Driver&)> begin) {
  Register(name,
           [begin](benchmark::State& state, Driver& driver) {
             for (auto _ : state) {
               double longest = TimeOf([&] {
                 begin(driver);
                 RunFrame(driver);
               });
               for (float time = 0; time < SETTLE_SECONDS; time += Driver::FRAME_SECONDS) {
                 longest = std::max(longest, TimeOf([&] { RunFrame(driver); }));
               }
               state.SetIterationTime(longest);
             }
           })
      ->Iterations(1)
      ->UseManualTime();
}

/// The mean and the longest time to draw a frame, while a level is won by touch and celebrated.
void MeasurePlay(const levels::Level& level, benchmark::State& state, Driver& driver) {
  driver.Join(level);
  driver.Wait(SETTLE_SECONDS);
  driver.Render();
  std::vector<double> frames;
  driver.onFrame.Add({UNOWNED, [&] {
                        gfx::RequestRedraw();
                        frames.push_back(TimeOf([&] { driver.Render(); }));
                      }});
  for (auto _ : state) {
    levels::KitOf(level.name).Play(level, driver);
    driver.Wait(SETTLE_SECONDS);
    state.SetIterationTime(std::reduce(frames.begin(), frames.end()) / std::ssize(frames));
  }
  driver.onFrame.Clear();
  state.counters["worst_ms"] = std::ranges::max(frames) * 1000;
}

void Enter(const levels::Level& level) {
  WindowManager::CloseAllWindow();
  LobbyUtils::JoinGame(level.num, level.mode, level.name);
  Require(LobbyUtils::IsInGame(), "the level did not open");
}

}  // namespace

ScreenBench::ScreenBench(const std::string& name, std::function<void(Driver&)> show) {
  Register("Frame/" + name, [show](benchmark::State& state, Driver& driver) {
    show(driver);
    driver.Wait(SETTLE_SECONDS);
    RunFrame(driver);
    for (auto _ : state) RunFrame(driver);
  });
}

void RegisterGames() {
  const levels::Shelf shelf(engine::Resources::inst().Root());
  for (GameName game : shelf.LobbyGames()) {
    const auto all = shelf.ReadGame(game);
    if (all.empty()) continue;
    // In every game's format, more to draw means more to write.
    const auto largest = std::ranges::max(all, {}, [](auto& level) { return level.text.size(); });
    ScreenBench(EnumName(game), [largest](Driver& driver) { driver.Join(largest); });
    RegisterLongestFrame("Enter/" + EnumName(game), [largest](Driver&) { Enter(largest); });
    Register("Play/" + EnumName(game), std::bind_front(MeasurePlay, largest))
        ->Iterations(1)
        ->UseManualTime();
  }
}

void RegisterWindows() {
  using enum WindowId;
  for (WindowId id :
       {FINISH, PURCHASE, SETTING, LANGUE, COIN_ACHIEVE, LB_GAME_MODE, LB_GAME_STAGE,
        LB_GAME_MODE_ALL_PASS, LB_SEVENT_REWARD, ROULETTE2, MISSION, BRAIN, BRAIN_RANK}) {
    RegisterLongestFrame("Open/" + EnumName(id),
                         [id](Driver& driver) { OpenSampleWindow(driver, id); });
  }
}

}  // namespace cabinet::bench
