/*
 * Draws a random symmetric board to a plan and returns nothing when the result would not play.
 * Holes are punched by a cell's folded offset from the middle, so that its mirror images go with
 * it; bridges come last, and a final check decides whether the board stands. The level type must
 * be set before the first punch, because the folding reads it.
 */
#include "games/flow/flow_boards.h"

#include <algorithm>
#include <cstdlib>

#include "games/pipes/flow/rules/flow_grid.h"

namespace cabinet::flow {
namespace {

/// A cell's place from the middle of the board, in columns and half lines.
struct Offset {
  int x, y;
  bool operator==(const Offset&) const = default;
};

// Doubling keeps the middle of an even side a whole number, and the absolute values give mirrored
// cells one offset: at width 5, columns 0 and 4 both get 4, and column 2 gets 0.
Offset Folded(const FlowLevelData& board, int cell) {
  const int column = cell % board.width, line = cell / board.width;
  const bool isLowered = board.levelType == FlowLevelType::Hexes && column % 2 == 0;
  return {std::abs(2 * column + 1 - board.width),
          std::abs(2 * line + 1 - board.height + (isLowered ? 1 : 0))};
}

void Punch(FlowLevelData& board, auto isHole) {
  for (int cell = 0; cell < board.width * board.height; ++cell) {
    if (isHole(Folded(board, cell))) board.lstGridData[cell] = FlowGridState::None;
  }
}

/// Bridges stand inside the board, in pairs about its middle where the count allows.
void PlaceBridges(FlowLevelData& board, int count, Random& random) {
  auto& bridges = board.lstBridgeIndex;
  const int last = board.width * board.height - 1;
  const bool hasMiddle = board.width % 2 == 1 && board.height % 2 == 1;
  // The middle cell is its own mirror image, so it can take the odd bridge of an odd count.
  if (count % 2 == 1 && count > 1 && hasMiddle) bridges.push_back(last / 2);
  while (std::ssize(bridges) < count) {
    const int column = random.Range(1, board.width - 1);
    const int cell = random.Range(1, board.height - 1) * board.width + column;
    bridges.push_back(cell);
    // The image under a half turn: on 25 cells, 6 pairs with 18. A cell drawn twice is left for
    // IsSound to reject.
    if (std::ssize(bridges) < count) bridges.push_back(last - cell);
  }
  // IsSound finds repeats by comparing neighbours in the list, which needs this order.
  std::ranges::sort(bridges);
}

bool IsSound(const FlowLevelData& board) {
  const auto& bridges = board.lstBridgeIndex;
  if (std::ranges::adjacent_find(bridges) != bridges.end()) return false;
  const FlowGrid grid(board);
  const auto plainAround = [&](int cell) {
    return std::ranges::count_if(grid.GetAroundGridList(cell),
                                 [&](int next) { return grid.Capacity(next) == 1; });
  };
  for (int cell = 0; cell < grid.CellCount(); ++cell) {
    if (grid.IsOpen(cell) && plainAround(cell) < 2) return false;
  }
  return std::ranges::all_of(bridges,
                             [&](int cell) { return grid.IsOpen(cell) && plainAround(cell) == 4; });
}

}  // namespace

std::optional<FlowLevelData> DrawBoard(const BoardPlan& plan, Random& random) {
  FlowLevelData board{.width = plan.width, .height = plan.height};
  board.lstGridData.assign(plan.width * plan.height, FlowGridState::Normal);
  if (plan.bridges > 0) board.levelType = FlowLevelType::Briedges;
  if (plan.outline != Outline::SQUARES) board.levelType = FlowLevelType::Hexes;

  // With an odd number of lines the window centres the odd columns, and the even ones overhang.
  if (plan.outline != Outline::SQUARES && plan.height % 2 == 1) {
    Punch(board, [&](Offset at) { return at.y >= plan.height; });
  }
  if (plan.outline == Outline::HONEYCOMB) {
    Punch(board, [&](Offset at) { return at.x / 2 + at.y > plan.height; });
  }
  for (int i = 0; i < plan.holes; ++i) {
    const int cell = random.Range(0, plan.width * plan.height);
    // A hole drawn on a hole would add nothing, so the draw fails rather than fall short of the
    // plan.
    if (board.lstGridData[cell] == FlowGridState::None) return std::nullopt;
    Punch(board, [&](Offset at) { return at == Folded(board, cell); });
  }
  PlaceBridges(board, plan.bridges, random);
  return IsSound(board) ? std::optional(board) : std::nullopt;
}

}  // namespace cabinet::flow
