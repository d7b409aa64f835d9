#pragma once

#include <optional>

#include "core/time_manager.h"
#include "games/lines/oneline/view/board.h"
#include "platform/engine/routine.h"
#include "progress/play/game_window.h"
#include "progress/play/stuck_guide.h"

namespace cabinet::UI::Common {
class UICommonGuideFrame;
}
namespace cabinet::UI::OneLine {
class UIPlayFrame;
}

namespace cabinet::oneline {

/// The game's one screen. It loads the selected level, hands touches and buttons to the `Stroke`,
/// and runs the tips and guides. A level that cannot be read leaves the board empty.
class PlayWindow : public GameWindow {
 public:
  /// `level` is the mode's number, from 1.
  PlayWindow(int level, int stage) : _level(level), _stage(stage) {}

  /// Null while the board is empty.
  const Stroke* GetStroke() const { return _stroke ? &*_stroke : nullptr; }
  const Board* GetBoard() const { return _board ? &*_board : nullptr; }

 private:
  void OnInit() override;
  void OnShown() override;
  void OnDispose() override;

  void ShowPath(const std::string& levelText);
  void InitPlayControl();
  void ReleaseInputControl();
  void OnComplete();

  void OnTouchBegin(const tk::TouchEvent& touch);
  void OnTouchMove(const tk::TouchEvent& touch);
  void OnTouchEnd();
  void OnUndoClick();
  void OnResetClick();
  void AddRouletteTryCount();

  // In play_window_help.cpp.
  void InitGuildTip();
  void CheckFingleGuide();
  void UpdateFingerGuide();
  void UpdateFingerTween(int tipBeginIndex, int tipEndIndex);
  void OnTipBtnClick();
  bool OnTipClick();
  void OnTipCountUpdate(int previousCount);
  engine::Routine ShowTipIndex(int fromStep, int toStep);
  void OnPointMaxTipUpdate();
  void OnTipSwap();

  int _level, _stage;
  OneLineModel& _oneLineModel = OneLineModel::inst();
  UI::OneLine::UIPlayFrame* _frmPlay = nullptr;
  std::optional<Stroke> _stroke;
  std::optional<Board> _board;
  std::optional<StuckGuide> _stuckGuide;
  UI::Common::UICommonGuideFrame* _guideFinger = nullptr;
  bool _needFingleGuide = false;
  /// Whether a touch that began on the board is down.
  bool _isTouch = false;
  TimerId _timeIdSwapTip = 0;
};

}  // namespace cabinet::oneline
