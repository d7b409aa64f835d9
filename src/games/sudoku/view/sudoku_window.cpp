/*
 * Opens a level on the play screen, runs its clock, and saves and restores the game. `OnInit`
 * takes the selected level and stage; `OnShown` loads the board, and the tutorial, controls,
 * messages and clock are set up only if that succeeds. `_isTimerStop` is shared by the pause, the
 * menu and the question about a saved game, while `_isComplete` ends both counting and saving.
 */
#include "games/sudoku/view/sudoku_window.h"

#include "ads/game_analytics.h"
#include "core/message.h"
#include "core/sound_tool.h"
#include "core/time_manager.h"
#include "core/time_tool.h"
#include "games/sudoku/rules/sudoku_model.h"
#include "games/sudoku/view/sudoku_skin.h"
#include "platform/toolkit/timers.h"
#include "progress/game.h"
#include "progress/game_level_data_tool.h"
#include "ui/window_manager.h"

namespace cabinet::sudoku {
namespace {

using namespace UI::Sudoku;

// Easy stages up to this one have the tutorial.
constexpr int GUIDED_STAGES = 2;

}  // namespace

void SudokuWindow::OnInit() {
  GameWindow::OnInit();
  _uiPanel = Skin<UISudokuWindow>();
  _frmPlay = _uiPanel->frmPlay;
  _board.emplace(*_frmPlay->lstNode, *_frmPlay);
  _level = GameSltInfo::inst().Level();
  _stage = GameSltInfo::inst().num;
}

void SudokuWindow::OnShown() {
  GameWindow::OnShown();
  // Leaves before a control, listener or timer is set up, since these work on a loaded board.
  if (!LoadLevel()) return LeaveUnplayableLevel();
  // Must come before `ShowGuide` and `BindControls`, which both test whether there is a tutorial.
  if (_level == LevelOf(GameMode::EASY) && _stage <= GUIDED_STAGES) {
    _proxyGuide.emplace(*_uiPanel, _stage, Action(this, &SudokuWindow::Refresh));
  }
  ShowGuide(true);
  BindControls();
  ListenToMessages();
  Reset(false);
  tk::Timers::inst().Add(1, tk::Timers::FOREVER, {this, &SudokuWindow::OnTimerTick});
  CheckResume();
  TimeManager::CallLater({this, &SudokuWindow::ShowBoard}, this);
  Message::Send(MsgType::GAME_START);
}

void SudokuWindow::OnDispose() {
  SoundTool::inst().StopBGM();
  GameWindow::OnDispose();
}

bool SudokuWindow::LoadLevel() {
  const auto text =
      GameLevelDataTool::ReadLevelText({GameName::SUDOKU, ModeOfLevel(_level), _stage});
  auto level = text ? ParseSudokuLevel(*text) : std::nullopt;
  // A missing text and one that does not parse end alike. The members are then untouched and no
  // start event is sent.
  if (!level) return false;
  _sudoku = std::move(level->board);
  _lstAnswer = std::move(level->answer);
  GameAnalytics::inst().SendGameStartEvent(GameName::SUDOKU, _level, _stage);
  return true;
}

void SudokuWindow::BindControls() {
  _frmPlay->lstNode->SetItemRenderer<UISudokuNode>({this, &SudokuWindow::RenderNode});
  _frmPlay->lstNode->onClickItem.Add({this, &SudokuWindow::OnNodeClick});
  _uiPanel->lstInputNum->SetItemRenderer<UIInputNum>({this, &SudokuWindow::RenderInputNum});
  _uiPanel->lstInputNum->onClickItem.Add({this, &SudokuWindow::OnInputNumClick});
  _uiPanel->btnClear->onClick.Add({this, &SudokuWindow::OnClearClick});
  _uiPanel->btnReplay->onClick.Add({this, &SudokuWindow::OnReplayClick});
  _uiPanel->btnNote->onChanged.Add({this, &SudokuWindow::Refresh});
  _uiPanel->lblTimer->onClick.Add({this, [this] { SetPaused(true); }});
  // The tip button is locked on the stages with a tutorial.
  _uiPanel->comAdTips->SetLocked(_proxyGuide.has_value());
  _uiPanel->comAdTips->calleeDelayInvoke = {this, &SudokuWindow::OnTipClick};
}

void SudokuWindow::ListenToMessages() {
  const auto runClock = [this] { _isTimerStop = false; };
  Message::AddListener(MsgType::SUDOKU_TIP_CLOSE, {this, &SudokuWindow::OnTipClose});
  Message::AddListener(MsgType::SUDOKU_GUIDE_CLOSE, {this, runClock});
  // Restarting the clock is not enough here: `SetPaused` also clears `_isPaused`, brings the guide
  // back and redraws the board.
  Message::AddListener(MsgType::SUDOKU_CONTINUE, {this, [this] { SetPaused(false); }});
  Message::AddListener(MsgType::MENU_OPEN, {this, [this] { _isTimerStop = true; }});
  Message::AddListener(MsgType::MENU_CLOSE, {this, runClock});
}

void SudokuWindow::ShowBoard() {
  _frmPlay->SetVisible(true);
  if (_proxyGuide) _proxyGuide->Guide(_sudoku);
}

void SudokuWindow::ShowGuide(bool isShown) {
  // On a stage without a tutorial both stay hidden, whatever is asked.
  _frmPlay->frmGuide->SetVisible(isShown && _proxyGuide);
  _frmPlay->gTipLabel->SetVisible(isShown && _proxyGuide);
}

void SudokuWindow::CheckResume() {
  // Takes the board, so the level must have been loaded by now.
  _playRecord = SudokuModel::inst().GetSudokuPlayRecord(_level, _stage, _sudoku);
  if (!_playRecord) return;
  // The clock stands still while the question is open. Both answers start it again, and only the
  // refusal deletes the record.
  _isTimerStop = true;
  const auto startAfresh = [this] {
    SudokuModel::inst().RmovePlayRecord(_level, _stage);
    _isTimerStop = false;
  };
  Game::ShowAskWindow(GameText::SUDOKU_7(), {this, &SudokuWindow::Resume}, {this, startAfresh});
}

void SudokuWindow::Resume() {
  _useSeconds = _playRecord->iUseTime;
  _useTipsCnt = _playRecord->iUseTipsCnt;
  _resetCount = _playRecord->resetCount;
  _playRecord->Restore(_sudoku);
  _isTimerStop = false;
  // Shows the restored time at once instead of at the next tick.
  ShowTime();
  SaveQueue();
  // The game may have been left while a hint explained its last digit.
  CheckComplete();
}

void SudokuWindow::OnTimerTick() {
  if (_isTimerStop || _isComplete) return;
  // Counted before saving, so that the record includes this second. The 15th second is the first
  // to be saved, as 14 is still below `SAVE_START_TIME`.
  ++_useSeconds;
  SaveGame();
  ShowTime();
}

void SudokuWindow::ShowTime() {
  _uiPanel->lblTimer->SetTitle(TimeTool::FormatSecondToMMSS(_useSeconds, "{0}:{1}"));
}

void SudokuWindow::SaveGame() {
  if (_useSeconds < SAVE_START_TIME || _isComplete) return;
  SudokuModel::inst().SavePlayRecord(_sudoku, _level, _stage, _useSeconds, _useTipsCnt,
                                     _resetCount);
}

void SudokuWindow::SetPaused(bool isPaused) {
  // Both flags are set before the board is redrawn, so the redraw meets the new state.
  _isTimerStop = isPaused;
  _isPaused = isPaused;
  ShowGuide(!isPaused);
  _board->Refresh();
  // Nothing is closed when play goes on, because the message that ends the pause comes from the
  // stop window's own disposal.
  if (isPaused) WindowManager::Open(WindowId::SUDOKU_STOP);
}

}  // namespace cabinet::sudoku
