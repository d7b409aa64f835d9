#include "games/pipes/plumber/rules/plumber_solver.h"

#include "core/message.h"

namespace cabinet::plumber {
namespace {

/// Water that has left a cell more often than this may not enter it again, which ends loops.
constexpr int MAX_PASSES = 2;

int Neighbour(int cell, PlumberDirection direction, int side) {
  const int steps[] = {-side, 1, side, -1};
  return cell + steps[static_cast<int>(direction)];
}

PlumberDirection OnlyExit(const PipeModel& source) {
  return Clockwise(PlumberDirection::DOWN, source.Rotation() / 90);
}

}  // namespace

void PlumberSolver::Init() {
  if (std::exchange(_isInited, true)) return;
  Message::AddListener(MsgType::REQUEST_REFRESH_MAP, {this, &PlumberSolver::RefreshMap});
}

void PlumberSolver::BindMap(const PipeMap& map) {
  _map = map;
  _cells.clear();
  for (int cell = 0; cell < _map.CellCount(); ++cell) _cells.push_back(_map.GetPipeModel(cell));
}

void PlumberSolver::ClearMap() {
  ClearWaitingPath();
  BindMap({});
}

void PlumberSolver::RefreshMap() {
  ClearWaitingPath();
  for (const PipePtr& pipe : _map.normalPipe) pipe->ClearColor();
  for (const auto& [cell, source] : _map.starts) {
    // The editor can shrink the board under its pipes.
    if (cell >= _map.CellCount()) continue;
    _pathTag.assign(_cells.size(), 0);
    _answerPath.clear();
    DFS(OnlyExit(*source), cell, source->Color(), *source);
  }
}

// A branch that stops at the edge, at a source or at an end leaves a node behind. That is how a
// route comes to name the side branches before it, and how one hint comes to turn them too.
void PlumberSolver::DFS(PlumberDirection exit, int cell, PipeColor startColor, PipeModel& pipe) {
  ++_pathTag[cell];
  _answerPath.push_back({cell, pipe.Rotation()});
  if (LeavesBoard(cell, exit)) return;

  const int next = Neighbour(cell, exit, _map.mapLength);
  if (next >= 0 && _pathTag[next] > MAX_PASSES) return;
  for (const PipePtr& other : next >= 0 ? _cells[next] : CellPipes()) {
    if (other->pipeType == PipeType::START) return;
    if (!other->IsExitOpen(Opposite(exit))) continue;

    if (other->pipeType != PipeType::END) {
      other->AddColor(startColor);
      for (auto onward : other->GetOtherExits(Opposite(exit))) {
        DFS(onward, next, startColor, *other);
      }
    } else if (pipe.Color() == other->Color()) {
      FindOneAnswerPath({next, other->Rotation()});
    } else if (IsBlendColor(other->Color())) {
      FindOneAccessPath({next, other->Rotation()}, other->Color(), pipe);
    }
  }
  _answerPath.pop_back();
}

// What lies left of the very first cell counts as an empty cell, number −1, not as the edge.
bool PlumberSolver::LeavesBoard(int cell, PlumberDirection exit) const {
  const int side = _map.mapLength;
  const int next = Neighbour(cell, exit, side);
  if (exit == PlumberDirection::RIGHT) return next % side == 0;
  if (exit == PlumberDirection::LEFT) return next % side == side - 1;
  return next < 0 || next >= _map.CellCount();
}

void PlumberSolver::FindOneAnswerPath(PlumberAnswerNodeData end) {
  _answerPath.push_back(end);
  Message::Send(MsgType::FIND_ONE_ANSWER_PATH, &std::as_const(_answerPath));
}

void PlumberSolver::FindOneAccessPath(PlumberAnswerNodeData end, PipeColor targetColor,
                                      PipeModel& listenPipe) {
  _answerPath.push_back(end);
  AddWaitPath(targetColor, listenPipe);
  Message::Send(MsgType::FIND_ONE_ACCESS_PATH, &std::as_const(_answerPath));
}

void PlumberSolver::AddWaitPath(PipeColor targetColor, PipeModel& lastNormalPipe) {
  _waitingPath.push_back({_answerPath, targetColor});
  lastNormalPipe.AddListener(PlumberEvent::PIPE_COLOR_CHANGE,
                             {this, &PlumberSolver::OnPipeColorChange});
  _caller.emplace_back(&lastNormalPipe);
}

void PlumberSolver::OnPipeColorChange(PipeModel* pipe) {
  // The route that moves up into a reported one's place is passed over until the next change.
  for (int i = 0; i < std::ssize(_waitingPath); ++i) {
    const auto& [nodes, targetColor] = _waitingPath[i];
    if (nodes[nodes.size() - 2].position != pipe->indexInMap || targetColor != pipe->Color()) {
      continue;
    }
    const Route route = nodes;
    _waitingPath.erase(_waitingPath.begin() + i);
    Message::Send(MsgType::FIND_ONE_ANSWER_PATH, &route);
  }
}

void PlumberSolver::ClearWaitingPath() {
  _waitingPath.clear();
  for (PipeModel* pipe : std::exchange(_caller, {})) {
    if (pipe) pipe->RemoveListeners(this);
  }
}

}  // namespace cabinet::plumber
