/*
 * Drives a search from the timer and hands over its outcome. TrySolve starts it and CheckThread
 * polls it on the timer's updates. Once it is over, the results are copied, the search is dropped
 * and the callback runs.
 */
#include "games/shapes/escape/view/escape_solver.h"

#include "core/time_tool.h"
#include "games/shapes/escape/rules/escape_search.h"
#include "platform/base/log.h"
#include "platform/toolkit/timers.h"

namespace cabinet::escape {

EscapeSolver::EscapeSolver(MapInfo mapInfo, EscapeMap map)
    : _mapInfo(std::move(mapInfo)), _map(std::move(map)) {}

// Defined here, where EscapeSearch is a complete type, as its unique_ptr needs.
EscapeSolver::~EscapeSolver() = default;

void EscapeSolver::TrySolve(Delegate<void(EscapeSolver&)> onSolveComplete) {
  _canEscape = EscapeTool::CanEscape(_mapInfo, _map.Marked().idx, _map);
  if (_canEscape) return Log::Warning("@EscaperSolver->TrySolve it already can escape!");

  _onSolveComplete = std::move(onSolveComplete);
  _startTime = TimeHelper::realtimeSinceStartup();
  _search = std::make_unique<EscapeSearch>(_mapInfo, _map);
  tk::Timers::inst().AddUpdate({this, &EscapeSolver::CheckThread});
}

void EscapeSolver::CheckThread() {
  if (!_search->Poll()) return;
  Log::Info("@EscapeSolver solve use {}", TimeHelper::realtimeSinceStartup() - _startTime);
  _canEscape = _search->canEscape();
  _steps = _search->GetSolveStep();
  // This destroys the search, so the results had to be copied first. The callback comes last
  // because it may dispose the solver.
  StopCheck();
  _onSolveComplete(*this);
}

void EscapeSolver::StopCheck() {
  tk::Timers::inst().RemoveOwner(this);
  _search.reset();
}

void EscapeSolver::OnDispose() { StopCheck(); }

}  // namespace cabinet::escape
