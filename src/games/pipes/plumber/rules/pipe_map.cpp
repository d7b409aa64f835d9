/*
 * Indexes the same shared pipes by cell, as ordinary pipes and as the first source of each cell;
 * Place and ClearPipes keep the three in step.
 */
#include "games/pipes/plumber/rules/pipe_map.h"

namespace cabinet::plumber {

// The span points into the cell's own list, so don't keep it across a change to that cell.
CellPipes PipeMap::GetPipeModel(int index) const {
  const PipeList* cell = pipes.Find(index);
  return cell ? CellPipes(*cell) : CellPipes();
}

PipeType PipeMap::GetPipeType(int index) const {
  const CellPipes cell = GetPipeModel(index);
  return cell.empty() ? PipeType::DEFAULT : cell.front()->pipeType;
}

void PipeMap::Place(const PipePtr& pipe) {
  const int cell = pipe->indexInMap;
  pipes[cell].push_back(pipe);
  if (IsOrdinary(pipe->pipeType)) normalPipe.push_back(pipe);
  if (pipe->pipeType == PipeType::START && !starts.Contains(cell)) starts.Set(cell, pipe);
}

void PipeMap::ClearPipes() {
  pipes.clear();
  normalPipe.clear();
  starts.clear();
}

std::vector<PipeData> PipeMap::Describe() const {
  std::vector<PipeData> list;
  for (const auto& [index, cell] : pipes) {
    for (const PipePtr& pipe : cell) {
      // The present rotation is stored as the default one, so a board built from this list starts
      // as this one stands.
      list.push_back({index, pipe->pipeType, pipe->Color(), pipe->Rotation()});
    }
  }
  return list;
}

}  // namespace cabinet::plumber
