/*
 * Spreads out from a level's start over the positions that slides lead to, and answers questions
 * about the graph this gives. Explore numbers positions as it finds them and stores their edges in
 * the same order, which lets ForEachMove look them up by offset. Distances then searches breadth
 * first from all goals at once. Explore keeps its result for drags, and Moves, Hardest and
 * BlocksUsed read that.
 */
#include "games/escape/cluster.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace cabinet::escape {

using BlockSet = std::bitset<EscapeMap::MAX_BLOCKS>;

void Cluster::ForEachMove(int position, bool wholeDrags, auto visit) const {
  const auto edgesOf = [this](int from) {
    return std::span(_edges.data() + _firstEdge[from], _edges.data() + _firstEdge[from + 1]);
  };
  for (Edge edge : edgesOf(position)) {
    visit(edge);
    // An equal slide is the same block pushed the same way, so following it gives every stop of
    // one drag: three free cells ahead make three visits.
    while (wholeDrags) {
      const auto onward = edgesOf(edge.to);
      const auto same = std::ranges::find(onward, edge.slide, &Edge::slide);
      if (same == onward.end()) break;
      visit(edge = *same);
    }
  }
}

std::optional<Cluster> Cluster::Explore(const EscapeMap& map, int limit) {
  const SlideRules rules(map);
  Cluster cluster(map);
  cluster._positions.Add(rules.PositionOf(EscapeTool::GetStartMapInfo(map)));
  cluster._firstEdge.push_back(0);
  // The table is also the queue: new positions raise Size(), and the loop ends when none is left
  // to expand. A position that breaks the limit still has its own turn to come, so the check below
  // catches it.
  for (int number = 0; number < cluster.Size(); ++number) {
    if (cluster.Size() > limit) return std::nullopt;
    // A copy, because Add may grow the table while this position's slides are still being listed.
    const Position position = cluster._positions[number];
    if (rules.CanEscape(position, rules.Covered(position))) cluster._goals.push_back(number);
    rules.ForEachSlide(position, [&](Slide slide, const Position& next, bool) {
      cluster._edges.push_back({slide, cluster._positions.Add(next).first});
    });
    cluster._firstEdge.push_back(static_cast<int>(cluster._edges.size()));
  }
  if (cluster._goals.empty()) return std::nullopt;
  cluster._drags = cluster.Distances(true);
  return cluster;
}

// Searching from the goals outwards gives the distance towards them, since each slide or drag can
// be taken back. A distance of -1 marks a position not yet seen.
std::vector<int> Cluster::Distances(bool wholeDrags) const {
  std::vector<int> distances(Size(), -1), queue = _goals;
  for (int goal : _goals) distances[goal] = 0;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    ForEachMove(from, wholeDrags, [&](Edge edge) {
      if (distances[edge.to] >= 0) return;
      distances[edge.to] = distances[from] + 1;
      queue.push_back(edge.to);
    });
  }
  return distances;
}

int Cluster::MostSlides() const { return std::ranges::max(Distances(false)); }

int Cluster::FirstCell(std::size_t block, int position) const {
  const EscapeCell& start = _map.cellData[block];
  // Only the difference from the start counts: two cells down on a board 6 wide add 2 * 6 = 12 to
  // the first cell.
  const int shift = _positions[position][block] - _positions[0][block];
  return start.data.front() + shift * _map.Stride(start.direction);
}

int Cluster::Hardest() const {
  const std::size_t marked = &_map.Marked() - _map.cellData.data();
  // Pairs compare by drags first, so the distance from the exit only breaks ties.
  return std::ranges::max(std::views::iota(0, Size()), {}, [&](int position) {
    return std::pair(_drags[position], std::abs(FirstCell(marked, position) - _map.mapOut));
  });
}

EscapeMap Cluster::LevelAt(int position) const {
  EscapeMap level = _map;
  level.minMove = Moves(position);
  for (std::size_t block = 0; block < level.cellData.size(); ++block) {
    const int shift = FirstCell(block, position) - FirstCell(block, 0);
    for (int& cell : level.cellData[block].data) cell += shift;
  }
  return level;
}

// Follows drags that bring the goal one nearer until the way is clear. A position at a distance
// above 0 has such a drag, so `onward` gets filled. The marked block is counted beforehand, for
// its drag out.
int Cluster::BlocksUsed(int position) const {
  BlockSet used;
  used.set(&_map.Marked() - _map.cellData.data());
  while (_drags[position] > 0) {
    Edge onward{};
    ForEachMove(position, true, [&](Edge edge) {
      if (_drags[edge.to] < _drags[position]) onward = edge;
    });
    used.set(onward.slide.block);
    position = onward.to;
  }
  return static_cast<int>(used.count());
}

bool Cluster::IsLively() const {
  BlockSet moving;
  for (Edge edge : _edges) moving.set(edge.slide.block);
  return moving.count() == _map.cellData.size();
}

}  // namespace cabinet::escape
