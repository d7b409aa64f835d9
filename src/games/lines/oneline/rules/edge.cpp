/*
 * Keeps how many passes an edge has left and which way it runs, and builds the edges from the
 * level data. Moves are matched against the current direction, not the listed one.
 */
#include "games/lines/oneline/rules/edge.h"

#include "games/lines/oneline/rules/path_data.h"
#include "platform/base/log.h"

namespace cabinet::oneline {

// LinkCount reads kind, so kind has to stay declared before _leftLinkCount.
Edge::Edge(EdgeKind kind, int begin, int end)
    : kind(kind),
      beginIndex(begin),
      endIndex(end),
      curBeginIndex(begin),
      curEndIndex(end),
      _leftLinkCount(LinkCount()) {}

int Edge::LinkCount() const {
  return kind == EdgeKind::DOUBLE || kind == EdgeKind::DOUBLE_ARROW ? MAX_LINK_COUNT : 1;
}

bool Edge::CanPassFrom(int point) const {
  return HasNoLinkPath() && (point == curBeginIndex || (point == curEndIndex && !IsDirected()));
}

void Edge::ReduceOneLink() {
  if (--_leftLinkCount >= 0) return;
  if (kind == EdgeKind::DOUBLE) Log::Error("reduce double link error:{}", _leftLinkCount);
  if (kind == EdgeKind::DOUBLE_ARROW) Log::Error("reduce double arrow error:{}", _leftLinkCount);
  _leftLinkCount = 0;
}

bool Edge::TryUndoLink(int from, int to) {
  // A turned arrow must be turned back before its move is undone, as Joins compares the current
  // direction.
  if (!Joins(from, to)) return false;
  if (++_leftLinkCount > MAX_LINK_COUNT) Log::Error("undo double link error:{}", _leftLinkCount);
  // A plain edge with 1 left goes to 2 and is cut back to 1.
  _leftLinkCount = std::min(_leftLinkCount, LinkCount());
  return true;
}

void Edge::Reset() { *this = Edge(kind, beginIndex, endIndex); }

bool Edge::Joins(int from, int to) const {
  // A move from 5 to 2 is looked up as 2 to 5, so undirected edges must be listed from the smaller
  // index.
  if (!IsDirected() && from > to) std::swap(from, to);
  return from == curBeginIndex && to == curEndIndex;
}

std::vector<Edge> BuildEdges(const PathData& data) {
  std::vector<Edge> edges;
  const auto add = [&](EdgeKind kind, const PathData::Links& links) {
    for (const auto& [begin, ends] : links) {
      for (int end : ends) edges.emplace_back(kind, begin, end);
    }
  };
  // The calls follow the order of EdgeKind, in which a move looks for its edge.
  add(EdgeKind::ARROW, data.dicArrowPointLink);
  add(EdgeKind::DYNAMIC_ARROW, data.dicDynamicArrowPointLink);
  add(EdgeKind::DOUBLE_ARROW, data.dicDoublicArrowPointLink);
  add(EdgeKind::PLAIN, data.dicPointLink);
  add(EdgeKind::DOUBLE, data.dicDoublePointLink);
  return edges;
}

}  // namespace cabinet::oneline
