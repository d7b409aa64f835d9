/*
 * Applies the player's turns, resets and hints to the board's pipes and decides when the level is
 * won. The flood that follows a turn answers through messages: the refresh request clears the
 * counters here, then each route the solver finds raises them again. The win event goes out once
 * the routes reach the level's count and no ordinary pipe is white.
 */
#include "games/pipes/plumber/rules/plumber_tool.h"

#include <algorithm>

#include "core/message.h"
#include "games/pipes/plumber/rules/plumber_solver.h"

namespace cabinet::plumber {
namespace {

/// Turns a cell's pipes together, with one flood for all of them.
void TurnCell(CellPipes cell, int angle) {
  // The flag is true for the last pipe only, so the flood sees the whole cell at its new angle and
  // not half turned.
  for (const PipePtr& pipe : cell) pipe->RotatePipe(angle, pipe == cell.back());
}

}  // namespace

// A lone straight pipe repeats after a half turn, two crossed ones after a quarter, a pair of
// knees after a half. A lone knee needs the full circle.
int GetCoincideRotation(PipeType pipeType, int pipeCount) {
  if (pipeType == PipeType::STRAIGHT && pipeCount == 1) return 180;
  if (pipeType == PipeType::STRAIGHT && pipeCount == 2) return 90;
  if (pipeType == PipeType::KNEED && pipeCount == 2) return 180;
  return 360;
}

void PlumberTool::Init() {
  if (std::exchange(_isInited, true)) return;
  Message::AddListener(MsgType::FIND_ONE_ACCESS_PATH, {this, &PlumberTool::OnFindAccessPath});
  Message::AddListener(MsgType::FIND_ONE_ANSWER_PATH, {this, &PlumberTool::OnFindAnswerPath});
  Message::AddListener(MsgType::REQUEST_REFRESH_MAP, {this, &PlumberTool::OnMapRefresh});
  PlumberSolver::Inst().Init();
}

void PlumberTool::RotatePipeModel(int index, bool isClickRotate) {
  const CellPipes cell = _plumberModel.GetPipeModel(index);
  if (cell.empty() || !IsOrdinary(cell[0]->pipeType)) return;
  TurnCell(cell, PlumberDefine::ROTETION_PER_CLICK);
  if (isClickRotate && cell[0]->Rotation() == cell[0]->DefaultRotation()) {
    Message::Send(MsgType::ROTATE_ONE_CIRCLE);
  }
}

void PlumberTool::ResetPipeRotation() {
  for (const PipePtr& pipe : _plumberModel.normalPipe) pipe->ResetRotation();
}

const Route* PlumberTool::GetAnswerPathByDicPos() const {
  for (const auto& [nodes] : _plumberModel.answerPathList) {
    // One node out of place is enough to pick the route, and the order of the list decides which
    // route a hint serves first.
    if (!std::ranges::all_of(nodes, [&](auto node) { return IsInPlace(node); })) return &nodes;
  }
  return nullptr;
}

bool PlumberTool::TrySetAnswer() {
  const Route* route = GetAnswerPathByDicPos();
  if (!route) return false;
  for (const auto& [position, rotation] : *route) {
    const CellPipes cell = _plumberModel.GetPipeModel(position);
    if (cell.size() == 1) {
      cell[0]->SetRotation(rotation);
    } else if (cell.size() == 2 && cell[0]->pipeType == PipeType::KNEED) {
      // Both knees turn by the same angle and so keep their places towards each other. A turn of
      // 270 shrinks to 90, since the pair repeats every 180. Two crossed straight pipes match no
      // branch, because each quarter turn of them looks alike.
      TurnCell(cell, TurnBetween(cell[0]->Rotation(), rotation) % 180);
    }
  }
  return true;
}

bool PlumberTool::IsInPlace(PlumberAnswerNodeData node) const {
  const CellPipes cell = _plumberModel.GetPipeModel(node.position);
  // Cells that a player cannot turn count as in place, or their route could not be finished.
  if (cell.empty() || !IsOrdinary(cell[0]->pipeType)) return true;
  const int period = GetCoincideRotation(cell[0]->pipeType, static_cast<int>(cell.size()));
  // A straight pipe at 0 with the answer 180 gives -180, which leaves no remainder by 180, so it
  // is in place.
  return (cell[0]->Rotation() - node.rotation) % period == 0;
}

void PlumberTool::OnMapRefresh() {
  _plumberModel.findedAnswer = 0;
  for (auto& [cell, isReached] : _plumberModel.startPipeAccessible) isReached = false;
  for (auto& [cell, isReached] : _plumberModel.endPipeAccessible) isReached = false;
}

void PlumberTool::OnFindAccessPath(const Route* route) {
  // The route is good only during the call, so just its two end cells are noted.
  _plumberModel.startPipeAccessible[route->front().position] = true;
  _plumberModel.endPipeAccessible[route->back().position] = true;
}

// The test is made once in a flood, at the report that completes the count, while the water may
// still be running.
void PlumberTool::OnFindAnswerPath(const Route* route) {
  OnFindAccessPath(route);
  if (++_plumberModel.findedAnswer != _plumberModel.answerCnt) return;
  const auto isDry = [](const PipePtr& pipe) { return pipe->Color() == PipeColor::WHITE; };
  if (std::ranges::none_of(_plumberModel.normalPipe, isDry)) {
    _plumberModel.SendEvent(PlumberEvent::ACCESS_ALL_ANSWER);
  }
}

}  // namespace cabinet::plumber
