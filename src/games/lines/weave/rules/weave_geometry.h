#pragma once

#include <optional>
#include <vector>

#include "games/lines/weave/rules/weave_define.h"

/// Segments on the grid. Coordinates are small whole numbers, so these tests are exact.
namespace cabinet::weave {

/// Where two segments cross: a point that is an end of neither, or the middle of a shared stretch.
std::optional<geo::Point> IsIntersection(Line a, Line b);

/// Whether the point lies strictly between the segment's ends.
bool IsPointOnLine(int point, Line line);

/// The same figure with the segments that overlap or continue each other joined into one.
std::vector<Line> MergeSegments(std::vector<Line> lines);

}  // namespace cabinet::weave
