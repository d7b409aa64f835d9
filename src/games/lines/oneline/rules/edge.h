#pragma once

#include <utility>
#include <vector>

namespace cabinet::oneline {

class PathData;

/// In the order in which a move looks for the edge it uses.
enum class EdgeKind {
  ARROW,
  /// An arrow that turns round at every arrival at the point where it is listed.
  DYNAMIC_ARROW,
  DOUBLE_ARROW,
  PLAIN,
  DOUBLE,
};

/// One edge of the figure, with how often and which way it may still be drawn.
class Edge {
 public:
  static constexpr int MAX_LINK_COUNT = 2;

  Edge(EdgeKind kind, int begin, int end);

  bool IsDirected() const { return kind != EdgeKind::PLAIN && kind != EdgeKind::DOUBLE; }
  /// How often it must be drawn in all.
  int LinkCount() const;
  int LeftLinkCount() const { return _leftLinkCount; }
  bool IsReversed() const { return curBeginIndex != beginIndex; }
  /// Whether it still waits to be drawn.
  bool HasNoLinkPath() const { return _leftLinkCount > 0; }

  bool CanLink(int from, int to) const { return HasNoLinkPath() && Joins(from, to); }
  bool CanPassFrom(int point) const;

  void ReduceOneLink();
  /// Gives one pass back when this is the edge of that move, whether or not one was used.
  bool TryUndoLink(int from, int to);
  void SwitchDirection() { std::swap(curBeginIndex, curEndIndex); }
  void Reset();

  EdgeKind kind;
  /// As the level lists them.
  int beginIndex, endIndex;
  /// The way that it runs now.
  int curBeginIndex, curEndIndex;

 private:
  bool Joins(int from, int to) const;

  int _leftLinkCount;
};

/// The level's edges, none drawn: by kind, then in the level's order.
std::vector<Edge> BuildEdges(const PathData& data);

}  // namespace cabinet::oneline
