#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/lines/weave/rules/weave_define.h"

namespace cabinet::weave {

/// Dragging the middle of a segment to a grid point.
struct Move {
  Line line;
  int point = 0;

  bool operator==(const Move&) const = default;
};

/// One level. The text format is described in docs/levels/weave.md.
struct WeaveLineLevelData {
  WeaveLineLevelMode levelMode = WeaveLineLevelMode::NORAML;
  /// The goal, with the mirror image in a `COPY` level. Pieces in line with each other may be
  /// apart.
  std::vector<Line> lstGoalLine;
  /// The first figure at the start.
  std::vector<Line> lstInitLine;
  /// One solution.
  std::vector<Move> lstTips;
  /// In a tutorial, the page of the guide mask before each move.
  std::vector<int> lstGuideMask;
};

/// Gives nothing, after logging why, when the text is not a playable level.
std::optional<WeaveLineLevelData> ParseWeaveLevel(std::string_view text);
std::string WriteWeaveLevel(const WeaveLineLevelData& level);

}  // namespace cabinet::weave
