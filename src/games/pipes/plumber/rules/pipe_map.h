#pragma once

#include <memory>
#include <span>
#include <vector>

#include "games/pipes/plumber/rules/pipe_model.h"
#include "games/pipes/plumber/rules/plumber_level.h"
#include "platform/base/ordered_map.h"

namespace cabinet::plumber {

using PipePtr = std::shared_ptr<PipeModel>;
using PipeList = std::vector<PipePtr>;
using CellPipes = std::span<const PipePtr>;

/// The pipes of a board, in the order in which they were placed. A copy shares the pipes
/// themselves, which is how the game, the solver and the editor see one another's turns.
struct PipeMap {
  int mapLength = 0;
  /// The one or two pipes of each cell that has any.
  OrderedMap<int, PipeList> pipes;
  PipeList normalPipe;
  OrderedMap<int, PipePtr> starts;

  int CellCount() const { return mapLength * mapLength; }
  /// Empty for an empty cell.
  CellPipes GetPipeModel(int index) const;
  int GetPipeCount(int index) const { return static_cast<int>(GetPipeModel(index).size()); }
  /// The kind of the cell's first pipe, or `DEFAULT`.
  PipeType GetPipeType(int index) const;

  void Place(const PipePtr& pipe);
  /// Removes every pipe, and keeps the side.
  void ClearPipes();
  /// Every pipe as it stands now, with its water.
  std::vector<PipeData> Describe() const;
};

}  // namespace cabinet::plumber
