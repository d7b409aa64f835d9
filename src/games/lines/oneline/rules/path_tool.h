#pragma once

#include "games/lines/oneline/rules/path_data.h"
#include "platform/base/singleton.h"

namespace cabinet::oneline {

/// Holds the graph of an editing run, which begins empty.
struct PathManager : Singleton<PathManager> {
  PathData pathData;
};

/// Route finding for level editing, over the plain edges only.
namespace PathTool {

/// The point nearest to a position, the first of equals. Nothing in an empty graph.
std::optional<int> GetNearestPoint(const PathData& data, Vec2 position);

/// The shortest way between two points, both included. Empty, after logging why, when there is
/// none.
std::vector<int> FindPath(const PathData& data, int startIndex, int endIndex);

/// The same between the points nearest to two positions, as positions.
std::vector<Vec3> FindPath(const PathData& data, Vec2 start, Vec2 end);

}  // namespace PathTool
}  // namespace cabinet::oneline
