/*
 * Registers frame benchmarks for the lobby while it scrolls, for a turning wheel and for a reward
 * window, and a benchmark of launches on saves of different sizes. The endless tweens keep the
 * first two screens moving for as long as frames are measured. The launch benchmark builds its
 * save once, then starts a new app in each iteration.
 */
#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

#include "platform/base/json.h"
#include "platform/host/prefs.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/tween/tween.h"
#include "progress/stage_record.h"
#include "screens.h"
#include "ui/window_manager.h"

namespace cabinet::bench {
namespace {

void KeepScrolling(Driver& driver) {
  tk::ScrollPane* cards = driver.Get<tk::List>("lstGames").Scroll();
  const auto scroll = [cards](float position) { cards->SetPosition(position); };
  TweenValue(cards, 0.f, cards->MaxPosition(), 2, scroll)->SetLoops(Tween::FOREVER, LoopType::YOYO);
}

void KeepSpinning(Driver& driver) {
  WindowManager::Open(WindowId::ROULETTE2);
  driver.Get("frmItems").TweenRotate(360, 2)->SetLoops(Tween::FOREVER);
}

/// The processor time of a launch until the lobby is up, on a save that holds as many records of
/// stages that the catalogue lacks as the argument says.
void StartOnUnknownRecords(benchmark::State& state) {
  Json keys = Json::Array(), values = Json::Array();
  for (int stage = 1; stage <= state.range(0); ++stage) {
    const StageRecord record{1, 1000 + stage, 0};
    keys.Push(record.Key());
    values.Push(record.ToJson());
  }
  // The two arrays run in parallel: the value at an index belongs to the key at the same index.
  const std::string records = Json::Object({{"keys", keys}, {"values", values}}).Dump();
  for (auto _ : state) {
    // Written anew before each launch, so every iteration starts from the same records whatever
    // the last launch stored.
    host::Prefs::inst().SetString("FLOW", records);
    host::Prefs::inst().SetInt("IsPassStageInit", 1);
    // Declared before the clock starts and destroyed at the end of the loop body, after the time
    // is set, so tearing the app down is not counted.
    std::optional<Driver> driver;
    const std::clock_t start = std::clock();
    driver.emplace(DriverOptions{{.quickStart = true}}).SkipSplash();
    state.SetIterationTime(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
}
BENCHMARK(StartOnUnknownRecords)
    ->Name("Start/UnknownRecords")
    ->Arg(0)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

const ScreenBench LOBBY{"Lobby", KeepScrolling};
const ScreenBench WHEEL{"Wheel", KeepSpinning};
const ScreenBench REWARD{"Reward", [](Driver&) { WindowManager::Open(WindowId::AD_EARN_COIN); }};

}  // namespace
}  // namespace cabinet::bench
