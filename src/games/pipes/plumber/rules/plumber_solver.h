#pragma once

#include <vector>

#include "games/pipes/plumber/rules/pipe_map.h"
#include "platform/base/singleton.h"

namespace cabinet::plumber {

/// Floods the bound board from its sources, depth first, whenever `REQUEST_REFRESH_MAP` is sent.
///
/// It sends `FIND_ONE_ANSWER_PATH` for each route that brings an end its colour, and
/// `FIND_ONE_ACCESS_PATH` for one that reaches a blend end and waits for the other half. Both carry
/// a `const Route*` that is good only during the call.
class PlumberSolver : public Tracked {
 public:
  static PlumberSolver& Inst() { return Instance<PlumberSolver>(); }

  /// Starts listening. Later calls do nothing.
  void Init();
  /// Pipes that are placed or removed afterwards go unseen until the next binding.
  void BindMap(const PipeMap& map);
  void ClearMap();

  void RefreshMap();

 private:
  struct WaitingPath {
    Route nodes;
    PipeColor targetColor;
  };

  /// Water of the source's colour leaves `pipe`, which lies in `cell`, by `exit`.
  void DFS(PlumberDirection exit, int cell, PipeColor startColor, PipeModel& pipe);
  bool LeavesBoard(int cell, PlumberDirection exit) const;
  void FindOneAnswerPath(PlumberAnswerNodeData end);
  void FindOneAccessPath(PlumberAnswerNodeData end, PipeColor targetColor, PipeModel& listenPipe);
  void AddWaitPath(PipeColor targetColor, PipeModel& lastNormalPipe);
  void OnPipeColorChange(PipeModel* pipe);
  void ClearWaitingPath();

  bool _isInited = false;
  PipeMap _map;
  /// The map's pipes, by cell.
  std::vector<CellPipes> _cells;
  /// How often the current source's water has left each cell.
  std::vector<int> _pathTag;
  Route _answerPath;
  std::vector<WaitingPath> _waitingPath;
  /// The pipes in front of the waiting routes' ends.
  std::vector<Handle<PipeModel>> _caller;
};

}  // namespace cabinet::plumber
