#pragma once

#include <optional>
#include <vector>

#include "games/sudoku/rules/edit_queue.h"
#include "games/sudoku/rules/hint.h"
#include "games/sudoku/rules/sudoku_model.h"
#include "games/sudoku/view/board_view.h"
#include "games/sudoku/view/sudoku_guide_proxy.h"
#include "progress/play/game_window.h"

namespace cabinet::UI::Sudoku {
class UIInputNum;
}

namespace cabinet::sudoku {

/// The play screen. It loads the selected level itself, and completes it by its own clock.
class SudokuWindow final : public GameWindow {
 public:
  /// From this many seconds of play on, the game is saved with every change and every second.
  static constexpr int SAVE_START_TIME = 15;

  const Sudoku& board() const { return _sudoku; }

  /// No control is bound to these.
  void OnUndoClick();
  void OnRedoClick();
  /// Asks, and then fills in every pencil mark.
  void OnMarkClick();
  /// There are no undo and redo buttons to refresh.
  void RefreshQueueBtn() {}

 private:
  // Opening, the clock and the saved game: sudoku_window.cpp.
  void OnInit() override;
  void OnShown() override;
  void OnDispose() override;
  bool LoadLevel();
  void BindControls();
  void ListenToMessages();
  void ShowBoard();
  void ShowGuide(bool isShown);
  void CheckResume();
  void Resume();
  void OnTimerTick();
  void ShowTime();
  void SaveGame();
  void SetPaused(bool isPaused);

  // Drawing and editing the board: sudoku_window_board.cpp.
  void Refresh();
  void RenderNode(int index, UI::Sudoku::UISudokuNode* item) const;
  void RenderInputNum(int index, UI::Sudoku::UIInputNum* item) const;
  int Selected() const;
  void OnNodeClick();
  void OnInputNumClick(int index);
  void ToggleMark(int cell, int digit);
  void PlaceDigit(int cell, int digit);
  void OnClearClick();
  void OnReplayClick();
  void Restart();
  void Reset(bool checkGuide);
  /// Follows every change of the board.
  void SaveQueue(bool checkGuide = true);
  void ShowQueueEntry();

  // The tip button: sudoku_window_hints.cpp. `pay` runs exactly when a hint is given.
  void OnTipClick(const Action& successCallee);
  void Offer(const hint::Solved&, const Action&) {}
  void Offer(const hint::Mistakes& mistakes, const Action& pay);
  void Offer(const hint::MissingMarks& missing, const Action& pay);
  void Offer(const hint::Step& step, const Action& pay);
  void Offer(const hint::Stuck& stuck, const Action& pay);
  void ClearMistakes(const hint::Mistakes& mistakes);
  void Reveal(int cell);
  /// Shows the markers for a while, in which the window is busy, and then runs `then`.
  void ShowMarkers(const std::vector<int>& cells, Action then);
  void OnTipClose(int elicitIndex);

  // Completed units and the win: sudoku_window_finish.cpp.
  void CheckIndexArea(int cell, bool playSound);
  bool CheckComplete();
  void Celebrate();
  void ReportWin();
  /// Keeps touches out for so long, and then runs `then`. The back key still leaves: the window's
  /// timers end with it, so `then` never runs on a closed window.
  void StayBusy(float seconds, Action then);

  int _level = 0;
  int _stage = 0;
  int _useSeconds = 0;
  int _useTipsCnt = 0;
  int _resetCount = 0;
  bool _isTimerStop = false;
  bool _isPaused = false;
  bool _isComplete = false;
  /// The `StayBusy` calls that have not run out.
  int _busyCount = 0;
  /// The saved game that was found on opening.
  std::optional<SudokuPlayRecord> _playRecord;
  Sudoku _sudoku;
  Answer _lstAnswer;
  EditQueue _editQueue;

  UI::Sudoku::UISudokuWindow* _uiPanel = nullptr;
  UI::Sudoku::UISudokuPlayFrame* _frmPlay = nullptr;
  std::optional<BoardView> _board;
  /// The markers on cells that a hint is changing.
  std::vector<UI::Sudoku::UIAniNumTips*> _lstNumTips;
  /// Only on the stages that have a tutorial.
  std::optional<SudokuGuideProxy> _proxyGuide;
};

}  // namespace cabinet::sudoku
