#include <algorithm>

#include "games/pipes/flow/rules/flow_links.h"

namespace cabinet::flow {
namespace {

struct AStarStruct {
  /// Steps from the start, or −1 for a cell not yet reached.
  int g = -1;
  /// The estimate of the steps to the goal.
  int h = 0;
  int preIndex = -1;
  bool isClosed = false;

  int F() const { return g + h; }
};

}  // namespace

bool FlowLinks::AStarAutoLink(int endIndex) {
  Path& path = SelectedPath();
  const int start = path.back();
  const auto length = std::ssize(path);

  std::vector<AStarStruct> nodes;
  for (int cell = 0; cell < _grid.CellCount(); ++cell) {
    nodes.push_back({.h = _grid.Distance(cell, endIndex)});
  }
  nodes[start] = {.g = 0, .isClosed = true};

  std::vector<int> open;
  int current = start;
  do {
    for (int next : _grid.GetAroundGridList(current)) {
      AStarStruct& node = nodes[next];
      if (node.isClosed || !GridCanLink(next) || std::ranges::count(path, next) > 0) continue;
      // Comparing totals rather than steps is deliberate: it settles which of several routes the
      // finger gets.
      const bool isNew = node.g < 0;
      if (!isNew && nodes[current].F() + 1 >= node.F()) continue;
      node.g = nodes[current].g + 1;
      node.preIndex = current;
      if (isNew) open.push_back(next);
    }

    path.resize(length);
    if (open.empty()) return false;
    const auto best = std::ranges::min_element(open, {}, [&](int cell) { return nodes[cell].F(); });
    current = *best;
    open.erase(best);
    nodes[current].isClosed = true;

    // The trial route goes into the path, so that `GridCanLink` sees how a bridge was entered.
    for (int cell = current; cell != start; cell = nodes[cell].preIndex) {
      path.insert(path.begin() + length, cell);
    }
  } while (current != endIndex);
  return true;
}

}  // namespace cabinet::flow
