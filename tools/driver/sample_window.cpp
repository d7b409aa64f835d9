#include "driver/sample_window.h"

#include <algorithm>

#include "driver/driver.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

/// A window that shows a level, or opens over one, and a level to show.
struct SampleLevel {
  WindowId window;
  GameName game;
  GameMode mode = GameMode::NORMAL;
};

constexpr SampleLevel SAMPLE_LEVELS[] = {
    {WindowId::OL_PLAY, GameName::ONE_LINE},
    {WindowId::WEAVE_LINE, GameName::WEAVE_LINE},
    {WindowId::ONE_LINE_CURVE, GameName::ONE_LINE_CURVE},
    {WindowId::SUDOKU, GameName::SUDOKU},
    {WindowId::SUDOKU_TIP, GameName::SUDOKU},
    {WindowId::SUDOKU_STOP, GameName::SUDOKU},
    {WindowId::COLORFILL_MAIN, GameName::COLOR_FILL},
    {WindowId::FILL_ONE_LINE, GameName::FILL_ONE_LINE},
    {WindowId::PLUMBER_MAIN, GameName::PLUMBER},
    {WindowId::FLOW_RECT, GameName::FLOW},
    {WindowId::FLOW_HEXES, GameName::FLOW_EXTEND, GameMode::HARD},
    {WindowId::MAZE_DASH, GameName::MAZE_DASH},
    {WindowId::MOONIE, GameName::MOONIE},
    {WindowId::TANGRAM, GameName::TANGRAM},
    {WindowId::BLOCK_RECT, GameName::BLOCK},
    {WindowId::ESCAPE, GameName::ESCAPE},
    {WindowId::FOLDING_BLOCKS_GAME, GameName::FOLDING_BLOCKS},
};

void EnterSampleLevel(Driver& driver, WindowId id) {
  const auto* sample = std::ranges::find(SAMPLE_LEVELS, id, &SampleLevel::window);
  if (sample != std::end(SAMPLE_LEVELS)) driver.Join({sample->game, sample->mode, 1});
}

}  // namespace

void OpenSampleWindow(Driver& driver, WindowId id) {
  const WindowInfo* info = WindowManager::GetWindowInfo(id);
  Require(info != nullptr, "no window is registered as {}", id);
  if (id != WindowId::PRELOAD) {
    driver.SkipSplash();
  } else if (!WindowManager::IsOpened(id)) {
    // The splash opens the lobby behind itself.
    WindowManager::CloseAllWindow();
  }
  EnterSampleLevel(driver, id);
  // The mode and stage lists take their game from the selection.
  if (GameSltInfo::inst().name == GameName()) GameSltInfo::inst().name = GameName::ONE_LINE;

  if (!WindowManager::IsOpened(id)) WindowManager::Open(id, Action(), info->sampleValues());
  Require(WindowManager::GetWindow(id) != nullptr, "{} did not open", id);
  // The daily reward offers itself on the way into a level or the lobby.
  if (id != WindowId::LB_SEVENT_REWARD) WindowManager::Close(WindowId::LB_SEVENT_REWARD);
  driver.Step();
}

}  // namespace cabinet
