/*
 * Finds the shortest way along the plain edges between two points. Positions are first snapped to
 * their nearest points; the index version then builds the best routes from the start to whatever
 * it can reach and picks the one to the goal. Failures are logged and give an empty list.
 */
#include "games/lines/oneline/rules/path_tool.h"

#include <deque>
#include <map>

#include "platform/base/log.h"

namespace cabinet::oneline::PathTool {
namespace {

struct Route {
  std::vector<int> points;
  float length = 0;
};

// A plain edge is listed at one end only, so every list is searched for both roles: 5 listed at 2
// gives 5 for point 2, and 2 for point 5.
std::vector<int> Neighbours(const PathData& data, int index) {
  std::vector<int> neighbours;
  for (const auto& [owner, ends] : data.dicPointLink) {
    for (int end : ends) {
      if (owner == index && data.dicPointPos.Contains(end)) neighbours.push_back(end);
      if (end == index) neighbours.push_back(owner);
    }
  }
  return neighbours;
}

std::map<int, Route> ShortestRoutes(const PathData& data, int start) {
  std::map<int, Route> routes{{start, {{start}}}};
  for (std::deque<int> open{start}; !open.empty(); open.pop_front()) {
    const int from = open.front();
    for (int to : Neighbours(data, from)) {
      Route route = routes[from];
      route.points.push_back(to);
      route.length += glm::distance(*data.dicPointPos.Find(from), *data.dicPointPos.Find(to));
      // A shorter way queues the point again, so that the gain spreads to those behind it: a
      // direct 10 gives way to 3 + 4. Dropping equal lengths keeps loops from running on.
      if (routes.contains(to) && routes[to].length <= route.length) continue;
      routes[to] = std::move(route);
      open.push_back(to);
    }
  }
  return routes;
}

std::vector<int> NoPath(const char* why) {
  Log::Error("{}", why);
  return {};
}

}  // namespace

std::optional<int> GetNearestPoint(const PathData& data, Vec2 position) {
  const auto nearest = std::ranges::min_element(data.dicPointPos, {}, [&](const auto& point) {
    return glm::distance(Vec2(point.second), position);
  });
  if (nearest == data.dicPointPos.end()) return std::nullopt;
  return nearest->first;
}

std::vector<int> FindPath(const PathData& data, int startIndex, int endIndex) {
  if (startIndex == endIndex) return NoPath("startIndex equal endIndex!");
  if (!data.dicPointPos.Contains(startIndex)) return NoPath("unfind startIndex!");
  if (!data.dicPointPos.Contains(endIndex)) return NoPath("unfind endIndex!");
  auto routes = ShortestRoutes(data, startIndex);
  return routes.contains(endIndex) ? routes[endIndex].points : NoPath("unfind path!");
}

std::vector<Vec3> FindPath(const PathData& data, Vec2 start, Vec2 end) {
  const auto startIndex = GetNearestPoint(data, start), endIndex = GetNearestPoint(data, end);
  std::vector<Vec3> positions;
  // Both lookups search the same graph, so testing the start covers the end too.
  for (int index :
       startIndex ? FindPath(data, *startIndex, *endIndex) : NoPath("unfind startIndex!")) {
    positions.push_back(*data.dicPointPos.Find(index));
  }
  return positions;
}

}  // namespace cabinet::oneline::PathTool
