#pragma once

#include <memory>

#include "games/shapes/escape/rules/escape_tool.h"
#include "platform/base/delegate.h"
#include "platform/base/object.h"

namespace cabinet::escape {

class EscapeSearch;

/// Runs one `EscapeSearch` on the toolkit's timer, a generation a frame. Disposing it cancels the
/// search, and the callback then never comes.
class EscapeSolver final : public Object {
 public:
  EscapeSolver(MapInfo mapInfo, EscapeMap map);
  ~EscapeSolver() override;

  /// Calls back once, in a later frame, and the callback may dispose the solver. When the way is
  /// clear already, it only logs a warning.
  void TrySolve(Delegate<void(EscapeSolver&)> onSolveComplete);

  /// These two are for the callback.
  bool canEscape() const { return _canEscape; }
  const std::vector<SolveStep>& GetSolveStep() const { return _steps; }

 private:
  void CheckThread();
  void StopCheck();
  void OnDispose() override;

  MapInfo _mapInfo;
  EscapeMap _map;
  std::unique_ptr<EscapeSearch> _search;
  Delegate<void(EscapeSolver&)> _onSolveComplete;
  float _startTime = 0;
  bool _canEscape = false;
  std::vector<SolveStep> _steps;
};

}  // namespace cabinet::escape
