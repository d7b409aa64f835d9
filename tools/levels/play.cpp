#include "levels/play.h"

#include "driver/driver.h"
#include "levels/shelf.h"
#include "platform/engine/resources.h"
#include "progress/stage_model.h"
#include "ui/window_manager.h"

namespace cabinet::levels {
namespace {

/// Seconds from the last touch, for a game that ends with a long animation.
constexpr float PATIENCE = 10;
/// Seconds of each win's celebration that are run, so that a fault in it shows.
constexpr float CELEBRATION = 0.2f;

void PlayOpenLevel(const Level& level, Driver& driver) {
  const auto isRecorded = [&] {
    return StageModel::inst().HasPassed(level.name, level.mode, level.num);
  };
  const bool isReplay = isRecorded();
  WindowManager::Close(WindowId::LB_SEVENT_REWARD);
  KitOf(level.name).Play(level, driver);
  driver.WaitUntil(
      [&] { return isReplay ? WindowManager::IsOpened(WindowId::FINISH) : isRecorded(); },
      "the win", PATIENCE);
}

struct ErrorCounter : Tracked {
  ErrorCounter() { Log::AddListener({this, &ErrorCounter::OnEntry}); }
  void OnEntry(const LogEntry& entry) {
    count += entry.type != LogType::INFO && entry.type != LogType::WARNING;
  }
  int count = 0;
};

}  // namespace

void Solve(Driver& driver) {
  const GameSltInfo selection = GameSltInfo::inst();
  Require(selection.num > 0, "no level is open");
  PlayOpenLevel(Shelf(engine::Resources::inst().Root()).ReadLevel(selection), driver);
}

Player::Player(std::filesystem::path assets) : _assets(std::move(assets)) {}

Player::~Player() = default;

void Player::Win(const Level& level) {
  // A failure may leave a finger down, so the app is kept only after a win.
  std::unique_ptr<Driver> driver = std::move(_driver);
  if (!driver) {
    TearDownAll();
    driver = std::make_unique<Driver>(DriverOptions{{.assets = _assets, .quickStart = true}});
  }
  ErrorCounter errors;
  driver->Join(level);
  PlayOpenLevel(level, *driver);
  driver->Wait(CELEBRATION);
  Require(errors.count == 0, "errors were logged while it was played");
  _driver = std::move(driver);
}

}  // namespace cabinet::levels
