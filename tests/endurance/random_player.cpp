/*
 * Plays the app with random input drawn from one seeded generator. Visit is the main path: it
 * picks a stage, enters it, perhaps wins it, scribbles and returns to the lobby. While the driver
 * runs frames, OnFrame counts input, cancels quits and watches for a screen without windows, and
 * OnLogEntry keeps the latest log lines. A failure found here goes through GiveUp, which throws
 * with those lines and the widget tree.
 */
#include "endurance/random_player.h"

#include <fmt/format.h>

#include "app/application.h"
#include "endurance/endurance.h"
#include "levels/play.h"
#include "platform/host/prefs.h"
#include "platform/host/process.h"
#include "platform/toolkit/stage.h"
#include "progress/char_model.h"
#include "progress/lobby_utils.h"
#include "progress/prefs_def.h"
#include "ui/window_manager.h"

namespace cabinet::endurance {
namespace {

constexpr int FRAMES_PER_PICTURE = 499;
constexpr int LONGEST_BLANK_FRAMES = 45;
constexpr int TRIES_TO_GET_HOME = 200;
constexpr std::size_t LOG_LINES_KEPT = 12;
constexpr int POCKET_MONEY = 400;

DriverOptions QuickStart(DriverOptions options) {
  options.quickStart = true;
  return options;
}

bool IsHome() {
  return WindowManager::IsOpened(WindowId::LOBBY) && tk::Root::inst().Windows().size() == 1 &&
         !tk::Root::inst().IsModalWaiting();
}

}  // namespace

RandomPlayer::RandomPlayer(DriverOptions options)
    : random(options.seed), driver(QuickStart(options)) {
  // Both listeners are in place before the splash is skipped, so its frames and log lines count
  // too.
  driver.onFrame.Add({this, &RandomPlayer::OnFrame});
  Log::AddListener({this, &RandomPlayer::OnLogEntry});
  driver.SkipSplash();
}

// Log is not a member and outlives this object, so it must not keep a listener that points here.
RandomPlayer::~RandomPlayer() { Log::RemoveListener({this, &RandomPlayer::OnLogEntry}); }

GameSltInfo RandomPlayer::PickStage(GameName game) {
  if (random.Chance(0.25)) return {game, GameMode::EASY, random.Range(1, 4)};
  const std::vector<int> counts = Shipped().StageCounts(game);
  const int mode = random.Range(0, static_cast<int>(counts.size()));
  // The upper end of Range is excluded: with 30 stages it gives 0 to 29, hence the + 1. One pick
  // in ten is the last stage.
  const int stage = random.Chance(0.1) ? counts[mode] : random.Range(0, counts[mode]) + 1;
  return {game, ModeOfLevel(mode + 1), stage};
}

void RandomPlayer::Win(const GameSltInfo& stage) {
  driver.Join(stage);
  try {
    levels::Solve(driver);
  } catch (const DataError& error) {
    GiveUp(Format("{} {}: {}", stage.name, stage.Key(), error.what()));
  }
}

void RandomPlayer::Scribble(int steps) {
  const double tipChance = random.Chance(0.3) ? 0.2 : 0.01;
  const Vec2 middle = tk::Stage::inst().Size() / 2.f;
  const auto near = [&](Vec2 point, Vec2 reach) {
    return point + reach * Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  };
  for (; steps > 0 && !LobbyUtils::IsInLobby(); --steps) {
    if (const tk::Widget* tip = random.Chance(tipChance) ? driver.Find("comAdTips") : nullptr) {
      driver.Tap(tip->GlobalBox().Center());
      driver.Wait(random.Range(0.f, 1.f));
      continue;
    }
    Vec2 finger = near(middle, {300, 400});
    driver.Press(finger);
    while (random.Chance(0.5)) driver.SlideTo(finger = near(finger, Vec2(130)));
    if (random.Chance(0.002)) driver.Back();
    driver.Release();
  }
}

void RandomPlayer::GoHome() {
  for (int tries = 0; !IsHome(); ++tries) {
    if (tries == TRIES_TO_GET_HOME) GiveUp("there is no way out");
    driver.Back();
    driver.Wait(0.3f);
    // The first four tries use the back key alone; random touches join in from the fifth.
    if (!IsHome() && tries > 3) driver.Monkey(3);
  }
}

void RandomPlayer::Visit(GameName game) {
  if (CharModel::inst().gold() < POCKET_MONEY && random.Chance(0.7)) {
    CharModel::inst().AddGold(POCKET_MONEY);
  }
  const GameSltInfo stage = PickStage(game);
  // Win needs a stage without a saved game, so this has to be known before the choice below.
  const bool isResumed =
      host::Prefs::inst().HasKey(Format(PrefsDef::SUDOKU_PALY_RECORD, stage.Level(), stage.num));
  if (random.Chance(0.25) && !isResumed) {
    Win(stage);
    driver.Wait(random.Range(0.f, 5.f));
  } else {
    driver.Join(stage);
  }
  if (random.Chance(0.8)) WindowManager::Close(WindowId::LB_SEVENT_REWARD);
  while (random.Chance(0.8)) {
    Scribble(random.Range(0, 80));
    driver.Monkey(random.Range(0, 15));
  }
  if (random.Chance(0.1)) TakeBreak();
  GoHome();
  if (random.Chance(0.3)) {
    driver.Monkey(random.Range(1, 150));
    GoHome();
  }
}

void RandomPlayer::TakeBreak() {
  host::Calendar& calendar = host::Calendar::inst();
  // The date moves while the app is paused, by -1 to 2 days, so the app meets the change as it
  // resumes.
  driver.App().SetPaused(true);
  calendar.SetNow(calendar.Now().AddDays(random.Range(-1, 3)));
  driver.App().SetPaused(false);
}

void RandomPlayer::OnFrame() {
  const host::Input& input = host::Input::inst();
  _inputs += input.WasPressed() || input.GetKeyDown(host::Key::ESCAPE);
  host::Process::inst().isQuitRequested = false;
  if (++_frames % FRAMES_PER_PICTURE == 0) driver.Render();
  // Counts blank frames in a row: one frame with a window sets it back to 0.
  _blankFrames = tk::Root::inst().TopWindow() ? 0 : _blankFrames + 1;
  if (_blankFrames >= LONGEST_BLANK_FRAMES) GiveUp("no window is left");
}

void RandomPlayer::OnLogEntry(const LogEntry& entry) {
  _lastLogged.push_back(entry.message);
  if (_lastLogged.size() > LOG_LINES_KEPT) _lastLogged.pop_front();
}

void RandomPlayer::GiveUp(std::string_view why) const {
  throw std::logic_error(
      fmt::format("{}, after:\n{}\n{}", why, fmt::join(_lastLogged, "\n"), driver.Tree()));
}

}  // namespace cabinet::endurance
