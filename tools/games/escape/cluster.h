#pragma once

#include <optional>

#include "games/shapes/escape/rules/slide_rules.h"

namespace cabinet::escape {

/// Every position that a player can reach from a level's start, which is number 0, with the
/// distance from each to a way out. Slides can be taken back, so all of them reach one another.
class Cluster {
 public:
  /// Nothing when there are more positions than `limit`, or the marked block can never leave.
  static std::optional<Cluster> Explore(const EscapeMap& map, int limit);

  int Size() const { return _positions.Size(); }
  /// The fewest drags that win from a position, the marked block's last one included.
  int Moves(int position) const { return _drags[position] + 1; }
  /// The most one-cell slides that a hint needs from any position.
  int MostSlides() const;
  /// A position with the most moves; of those, one with the marked block furthest from its exit.
  int Hardest() const;
  /// The level that starts at a position, with its "minMove".
  EscapeMap LevelAt(int position) const;
  /// How many blocks are moved by one shortest win from a position.
  int BlocksUsed(int position) const;
  /// Whether every block can move at some time.
  bool IsLively() const;

 private:
  struct Edge {
    Slide slide;
    int to;
  };

  explicit Cluster(const EscapeMap& map) : _map(map) {}
  /// Calls `visit(edge)` for each position that is one slide or, with `wholeDrags`, one drag away.
  void ForEachMove(int position, bool wholeDrags, auto visit) const;
  std::vector<int> Distances(bool wholeDrags) const;
  int FirstCell(std::size_t block, int position) const;

  EscapeMap _map;
  PositionTable _positions;
  /// A position's edges run from its entry in `_firstEdge` up to the next one's.
  std::vector<Edge> _edges;
  std::vector<int> _firstEdge;
  /// The positions in which the way is clear.
  std::vector<int> _goals;
  std::vector<int> _drags;
};

}  // namespace cabinet::escape
