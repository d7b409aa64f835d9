/*
 * Turns a level's board into bit sets of neighbouring lanes, so that a search can advance from
 * many lanes at once. The constructor numbers the second lanes of bridges after the cells; the
 * searches widen a front step by step and drop the lanes already seen, so that they end.
 */
#include "games/flow/lane_graph.h"

#include <numeric>

#include "games/pipes/flow/rules/flow_grid.h"
#include "platform/base/data_error.h"

namespace cabinet::flow {

LaneGraph::LaneGraph(const FlowLevelData& level) {
  const FlowGrid grid(level);
  _cells.resize(grid.CellCount());
  std::iota(_cells.begin(), _cells.end(), 0);
  std::vector<int> sidewaysLane = _cells;
  for (int bridge : level.lstBridgeIndex) {
    sidewaysLane[bridge] = Size();
    _cells.push_back(bridge);
  }
  // Each lane needs a bit of its own, and a set has 128.
  Require(Size() <= CountOf(~Lanes{0}), "too many bridges");

  _around.resize(Size());
  _crossing.resize(Size());
  for (int cell = 0; cell < grid.CellCount(); ++cell) {
    if (!grid.IsOpen(cell)) continue;
    _all |= Only(cell) | Only(sidewaysLane[cell]);
    if (grid.IsBridge(cell)) {
      _crossing[cell] = Only(sidewaysLane[cell]);
      _crossing[sidewaysLane[cell]] = Only(cell);
    }
    for (int next : grid.GetAroundGridList(cell)) {
      // On a 5 by 5 board with its one bridge at 12, the further lane is 25: cells 11 and 13 link
      // to 25, cells 7 and 17 to 12.
      const auto lane = [&](int of) { return grid.IsSameLine(cell, next) ? sidewaysLane[of] : of; };
      if (grid.IsOpen(next)) _around[lane(cell)] |= Only(lane(next));
    }
  }
}

bool LaneGraph::Connects(int from, int to, Lanes open) const {
  for (Lanes front = Around(from) & open; front; front = AroundAll(front) & open) {
    // Looking beside the front means that the target itself need not be open, as a head never is
    // during the search.
    if (front & Around(to)) return true;
    open &= ~front;
  }
  return false;
}

int LaneGraph::Distance(int from, int to) const {
  int steps = 0;
  Lanes unseen = _all;
  for (Lanes front = Only(from); front && !(front & Only(to)); ++steps) {
    unseen &= ~front;
    front = AroundAll(front) & unseen;
  }
  return steps;
}

Lanes LaneGraph::AroundAll(Lanes lanes) const {
  Lanes around = 0;
  while (lanes) around |= _around[TakeLowest(lanes)];
  return around;
}

}  // namespace cabinet::flow
