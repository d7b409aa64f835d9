#pragma once

#include "games/pipes/plumber/rules/plumber_model.h"
#include "platform/base/singleton.h"

namespace cabinet::plumber {

/// The smallest turn after which a cell looks the same.
int GetCoincideRotation(PipeType pipeType, int pipeCount);

/// What the player can do to `PlumberModel::inst()`, and the win test. Every turn floods the board
/// before it returns, so a win is announced from inside these calls.
class PlumberTool : public Tracked, public Singleton<PlumberTool> {
 public:
  /// Starts the win test and then the solver, so that the counters are cleared ahead of each flood.
  /// Later calls do nothing.
  void Init();

  /// Turns the cell's ordinary pipes a quarter turn. A click that brings them back to where they
  /// started sends `ROTATE_ONE_CIRCLE`.
  void RotatePipeModel(int index, bool isClickRotate);
  void ResetPipeRotation();

  /// The first answer route that is not in place, or null.
  const Route* GetAnswerPathByDicPos() const;
  /// The hint: turns that route into place. False when there is none.
  bool TrySetAnswer();

 private:
  bool IsInPlace(PlumberAnswerNodeData node) const;
  void OnMapRefresh();
  void OnFindAccessPath(const Route* route);
  void OnFindAnswerPath(const Route* route);

  PlumberModel& _plumberModel = PlumberModel::inst();
  bool _isInited = false;
};

}  // namespace cabinet::plumber
