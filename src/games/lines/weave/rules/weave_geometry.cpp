/*
 * Tests how segments of the grid meet, and joins those that lie in line and touch. The crossing
 * test lets segments meet at an end, so a figure's joints do not count as crossings.
 */
#include "games/lines/weave/rules/weave_geometry.h"

#include <algorithm>

namespace cabinet::weave {
namespace {

bool CanMerge(Line a, Line b) {
  // Parallel segments that share a point lie on one line. Without the second test, two separate
  // rows would merge.
  return geo::Cross(a.Segment().Delta(), b.Segment().Delta()) == 0 &&
         geo::Intersect(a.Segment(), b.Segment(), 1e-6);
}

}  // namespace

std::optional<geo::Point> IsIntersection(Line a, Line b) {
  const geo::Segment one = a.Segment(), other = b.Segment();
  const geo::Intersection shared = geo::Intersect(one, other);
  if (!shared) return std::nullopt;
  // A shared stretch counts as a crossing even if it begins at an end.
  if (shared.kind == geo::Intersection::Kind::OVERLAP) return (shared.first + shared.last) / 2.0;

  for (geo::Point end : {one.from, one.to, other.from, other.to}) {
    if (geo::NearlyEqual(shared.first, end)) return std::nullopt;
  }
  return shared.first;
}

bool IsPointOnLine(int point, Line line) {
  // Along any line of the grid, the points' numbers only rise or only fall.
  const auto [low, high] = std::minmax(line.first, line.second);
  return low < point && point < high && line.Segment().Side(GetPointColumnAndLine(point)) == 0;
}

std::vector<Line> MergeSegments(std::vector<Line> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (!CanMerge(lines[i], lines[j])) continue;
      // Numbers run one way along a line, so the lowest and highest are the ends of the union: 0-2
      // and 1-4 give 0-4.
      const auto [low, high] =
          std::minmax({lines[i].first, lines[i].second, lines[j].first, lines[j].second});
      lines[i] = {low, high};
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(j));
      j = i;  // The longer segment may now reach one that was passed over.
    }
  }
  return lines;
}

}  // namespace cabinet::weave
