#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/vector.h"

namespace cabinet::oneline {

/// The graph of one level: points, five kinds of edges, a transfer pair and the answer. The text
/// format is described in docs/levels/oneline.md.
class PathData {
 public:
  /// For each point, the far ends of the edges that are listed at it.
  using Links = OrderedMap<int, std::vector<int>>;

  /// Replaces the graph by the level in the text. When the text is malformed, or names a point that
  /// it lacks, logs why, changes nothing and gives false.
  bool ParseFromJson(std::string_view text);
  /// The level text, with that stroke as its answer. Sorts the link lists.
  std::string ParseToJson(const std::vector<int>& result);

  /// Gives the new point's index: the smallest that is free.
  int AddPoint(Vec2 position);
  /// Removes the point with every edge at it.
  void RemovePoint(int index);
  /// Makes the point a transfer point, or an ordinary one again.
  void SetTransfer(int index);
  void LinkPoint(int a, int b);
  void DoubleLinkPoint(int a, int b);
  void ArrowLinkPoint(int start, int end);
  void DynamicArrowLinkPoint(int start, int end);
  void DoubleArrowLinkPoint(int start, int end);
  /// Removes the edges of every kind listed from start to end and, with `reverse`, the other way.
  void RemoveLink(int start, int end, bool reverse);
  /// Removes the points and edges. The answer and the transfer list stay.
  void ClearAllPoint();

  bool IsTransferPos(int index) const;
  /// Whether arriving at the point turns any arrow round.
  bool IsDynamicPos(int index) const;
  /// The other transfer point, when this is one.
  std::optional<int> TransferPartner(int index) const;
  /// 0 without an answer.
  int AnswerLength() const;

  /// The points of one winning stroke. It lists the arrival at a transfer point, not its partner.
  std::optional<std::vector<int>> lstResultPath;
  /// In level units, y upwards. The order is that of drawing and of hit testing.
  OrderedMap<int, Vec3> dicPointPos;
  /// Two points, or none.
  std::vector<int> lstTransferPoint;
  /// Edges without a direction are listed at their lower index.
  Links dicPointLink, dicDoublePointLink;
  /// Edges with a direction are listed at their start.
  Links dicArrowPointLink, dicDynamicArrowPointLink, dicDoublicArrowPointLink;
};

}  // namespace cabinet::oneline
