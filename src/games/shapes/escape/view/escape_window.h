#pragma once

#include <deque>

#include "games/shapes/escape/rules/escape_model.h"
#include "platform/base/ordered_map.h"
#include "progress/play/game_window.h"

namespace cabinet::UI::Escape {
class UIEscapeDoor;
class UIEscapeFrame;
class UIEscapeGuider;
class UIEscaper;
}  // namespace cabinet::UI::Escape

namespace cabinet::escape {

class EscapeSolver;

/// The play screen of the sliding-block escape. It takes no touches from the start of a drag to the
/// end of its snap, while a hint is searched, and once the level is won.
class EscapeWindow final : public GameWindow {
 public:
  /// The steps of the hint that are still to be made, the one that is shown first.
  const std::deque<SolveStep>& PendingSteps() const { return _solveSteps; }

 private:
  using UIEscaper = UI::Escape::UIEscaper;

  void OnInit() override;
  void OnShown() override;
  void OnDispose() override;
  void OnBackMenuClick() override {}

  void InitBoard();
  void OnMapRender(int cell, UI::Escape::UIEscapeDoor* door);
  void AddEscaper(int index);
  void InitControl();
  void RefreshButtons();
  void OnResetClick();

  void OnEscaperDragStart(UIEscaper& view);
  void OnEscaperDragMove(UIEscaper& view);
  void OnEscaperDragEnd(UIEscaper& view);
  void OnTweenComplete();
  void DoComplete(UIEscaper& view, float way);

  void OnTipClick(Action successCallee);
  void OnSolveComplete(EscapeSolver& solver);
  void CheckNextSolveStep();
  void CheckCurSolveStep();
  void RemoveGuider();
  void RefreshGuider();
  void HideArrow();

  EscapeModel& _model = EscapeModel::inst();
  UI::Escape::UIEscapeFrame* _panel = nullptr;
  OrderedMap<int, UIEscaper*> _views;
  bool _isTutorial = false;
  int _lastDragged = EMPTY;

  Handle<EscapeSolver> _solver;
  /// Pays for the hint that is being searched.
  Action _successCallee;
  std::deque<SolveStep> _solveSteps;
  UI::Escape::UIEscapeGuider* _guider = nullptr;
  Handle<Tween> _arrowSequence;
};

}  // namespace cabinet::escape
