/*
 * Reshapes a cover of paths at random while keeping each free of contact with itself. Stir picks a
 * path end and a lane beside it, and moves that lane and what follows it from the other path to
 * this one. Paths and owners must change together, since the next stir looks up the giver by lane.
 */
#include "games/flow/weave.h"

#include <algorithm>

namespace cabinet::flow {
namespace {

constexpr int SHORTEST_PATH = 3;

int PickLane(Lanes lanes, Random& random) {
  // Skipping up to one less than the number of lanes can reach each of them; the set must not be
  // empty.
  for (int skip = random.Range(0, CountOf(lanes)); skip > 0; --skip) TakeLowest(lanes);
  return TakeLowest(lanes);
}

}  // namespace

Weave::Weave(const LaneGraph& graph) : _graph(&graph), _owner(graph.Size()) {
  for (Lanes lanes = graph.All(); lanes;) {
    const int lane = TakeLowest(lanes);
    _owner[lane] = Count();
    _paths.push_back({lane});
  }
}

bool Weave::Stir(int fewest, Random& random) {
  const int taker = random.Range(0, Count());
  Path& path = _paths[taker];
  if (random.Chance(0.5)) std::ranges::reverse(path);
  const int lane = PickLane(_graph->Around(path.back()), random);
  const int giver = _owner[lane];
  if (giver == taker) return false;

  Path& other = _paths[giver];
  if (random.Chance(0.5)) std::ranges::reverse(other);
  const auto cut = std::ranges::find(other, lane);
  const auto kept = cut - other.begin();
  const bool isSettled = Count() <= fewest;
  // With no path to spare, the giver must keep three lanes, or as many as the taker has if that is
  // fewer, so it cannot vanish.
  if (isSettled && kept < std::min<long>(SHORTEST_PATH, std::ssize(path))) return false;
  const Path taken(cut, other.end());
  if (!CanAppend(path, taken)) return false;

  for (int moved : taken) _owner[moved] = taker;
  path.insert(path.end(), taken.begin(), taken.end());
  other.resize(kept);
  if (other.empty()) {
    // The last path moves into the gap, so its lanes must learn their new position.
    other.swap(_paths.back());
    for (int moved : other) _owner[moved] = giver;
    _paths.pop_back();
  }
  return true;
}

bool Weave::IsPlayable() const {
  return std::ranges::all_of(_paths, [&](const Path& path) {
    return path.size() >= SHORTEST_PATH && !_graph->Crossing(path.front()) &&
           !_graph->Crossing(path.back());
  });
}

bool Weave::CanAppend(const Path& path, const Path& extension) const {
  Lanes own = 0;
  for (int lane : path) own |= Only(lane);
  int contacts = 0;
  for (int lane : extension) {
    contacts += CountOf((_graph->Around(lane) | _graph->Crossing(lane)) & own);
  }
  // The one contact is the joint. Another would lay the path beside itself or on both lanes of a
  // bridge.
  return contacts == 1;
}

}  // namespace cabinet::flow
