/*
 * Handles what follows a placed digit: a wave over each unit that is now full and, once the board
 * is solved, the end of the stage. `CheckComplete` leads a win through `Celebrate` and
 * `ReportWin`, which sends the events, records the win and opens the finish window after a delay.
 * `StayBusy` is the shared wait: it blocks the panel, then calls back.
 */
#include "ads/game_analytics.h"
#include "core/message.h"
#include "games/sudoku/rules/sudoku_model.h"
#include "games/sudoku/rules/sudoku_tool.h"
#include "games/sudoku/sudoku_assets.h"
#include "games/sudoku/view/sudoku_skin.h"
#include "games/sudoku/view/sudoku_window.h"
#include "platform/base/format.h"
#include "platform/toolkit/timers.h"
#include "progress/game_play_monitor.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/stage_model.h"

namespace cabinet::sudoku {
namespace {

constexpr float FINISH_DELAY = 2;
/// Celebrations travel as waves: this many seconds from one cell to the next.
constexpr float WAVE_STEP = 0.045f;

// Counts steps along rows and columns: from row 2, column 3 to row 4, column 6 it is 2 + 3 = 5
// steps, so 5 * 0.045 = 0.225 s.
float WaveDelay(const SudokuNode& from, const SudokuNode& to) {
  return WAVE_STEP * static_cast<float>(std::abs(to.row - from.row) + std::abs(to.col - from.col));
}

}  // namespace

// `playSound` mutes only the sound, not the waves. However many units the cell completes, the
// sound plays once.
void SudokuWindow::CheckIndexArea(int cell, bool playSound) {
  const SudokuNode& origin = _sudoku.GetNode(cell);
  bool isAnyComplete = false;
  for (UnitKind kind : UNIT_KINDS) {
    const Nodes nodes = _sudoku.GetNodes(origin.UnitOf(kind));
    if (!SudokuTool::IsFullHouse(nodes)) continue;
    isAnyComplete = true;
    for (const SudokuNode* node : nodes) {
      if (auto* item = _board->Cell(node->index)) {
        item->tCompletArea->Play(1, WaveDelay(origin, *node));
      }
    }
  }
  if (playSound && isAnyComplete) SoundTool::inst().PlaySoundEffect(SudokuSound::AREA_COMPLETE);
}

bool SudokuWindow::CheckComplete() {
  if (!IsSolved(_sudoku, _lstAnswer)) return false;
  // `exchange` returns the old flag, so a repeated call still answers true but doesn't celebrate
  // or report the win again.
  if (std::exchange(_isComplete, true)) return true;
  SudokuModel::inst().RmovePlayRecord(_level, _stage);
  Celebrate();
  ReportWin();
  return true;
}

void SudokuWindow::Celebrate() {
  ShowGuide(false);
  _frmPlay->lstNode->SetSelectedIndex(-1);
  Refresh();
  SoundTool::inst().PlaySoundEffect(SudokuSound::FINISH);
  for (const SudokuNode& node : _sudoku.GetNodes()) {
    if (auto* item = _board->Cell(node.index)) {
      // Ends the unit wave that the last digit may have started, before the wave of the whole
      // board begins at cell 0. A cell 8 rows and 8 columns away follows after 16 * 0.045 = 0.72
      // s.
      item->tCompletArea->Stop();
      item->tCompleteAll->Play(1, WaveDelay(_sudoku.GetNode(0), node));
    }
  }
}

void SudokuWindow::ReportWin() {
  constexpr GameName GAME = GameName::SUDOKU;
  const GameMode mode = ModeOfLevel(_level);
  GameAnalytics::inst().SendGameEndEvent(GAME, _level, _stage, _useSeconds, _useTipsCnt,
                                         _resetCount, 0);
  Message::Send(MsgType::SHOW_GM_LOG, fmt::format("Sudoku ResetCount:{0}", _resetCount));
  // A stage that was passed before sends neither message. MODE_CLEAR also needs the stage whose
  // number equals `stageNum`.
  if (!StageModel::inst().HasPassed(GAME, mode, _stage)) {
    Message::Send(MsgType::STAGE_PASS);
    if (_stage == LobbyModel::inst().GetLevelInfo(mode, GAME).stageNum) {
      Message::Send(MsgType::MODE_CLEAR);
    }
  }

  // Sudoku pays nothing for a level-up, unlike the games that complete through `CompleteGame`.
  const GamePlayMonitor::Win win = GamePlayMonitor::RecordWin(_useSeconds, _useTipsCnt > 0);
  // Runs after this method has returned, so it holds its own copy of `win`.
  const auto finish = [this, win] {
    LobbyUtils::OpenFinishWindow(GAME, _useSeconds, _level, _stage, win.isFirstFinish, win.oldLevel,
                                 win.oldExp, false);
  };
  StayBusy(FINISH_DELAY + win.extraDelay, {this, finish});
}

// Waits may overlap: revealing the last digit starts one for the win and one for the marker.
// `_busyCount` goes to 2, and the first release leaves the panel blocked. After a win it stays
// blocked even at 0.
void SudokuWindow::StayBusy(float seconds, Action then) {
  ++_busyCount;
  _uiPanel->SetTouchable(false);
  const auto release = [this, then] {
    --_busyCount;
    _uiPanel->SetTouchable(_busyCount == 0 && !_isComplete);
    then();
  };
  tk::Timers::inst().Add(seconds, 1, {this, release});
}

}  // namespace cabinet::sudoku
