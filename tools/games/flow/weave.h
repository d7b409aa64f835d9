#pragma once

#include <vector>

#include "games/flow/lane_graph.h"
#include "platform/base/random.h"

namespace cabinet::flow {

/// Paths of lanes that cover a board. None runs alongside itself or crosses itself on a bridge.
class Weave {
 public:
  /// Begins with a path for every lane.
  explicit Weave(const LaneGraph& graph);

  const std::vector<Path>& Paths() const { return _paths; }
  int Count() const { return static_cast<int>(_paths.size()); }

  /// Tries once to let the end of a path take over all or part of the path beside it. It leaves at
  /// least `fewest` paths, and tells whether anything changed.
  bool Stir(int fewest, Random& random);
  /// Whether the paths can be answers: each has a middle, and none ends on a bridge.
  bool IsPlayable() const;

 private:
  bool CanAppend(const Path& path, const Path& extension) const;

  const LaneGraph* _graph;
  std::vector<Path> _paths;
  /// By lane, the position of its path.
  std::vector<int> _owner;
};

}  // namespace cabinet::flow
