#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/geometry/polygon.h"

namespace cabinet::tangram {

/// As many as the tray has slots.
inline constexpr int MAX_PIECES = 18;

/// A container and the pieces that fill it, in grid units with y running down. Every polygon runs
/// clockwise. See docs/levels/tangram.md.
struct TangramLevelData {
  /// Both counted from 1. They are no part of the text.
  int mode = 1, level = 1;

  int lineCount = 10, columnCount = 10;
  geo::Polygon canPlaceContainer;
  std::vector<geo::Polygon> lstHollowedPolygon;
  /// The points to which a dropped piece's corners are drawn.
  std::vector<geo::Point> basePoint;
  /// The pieces in tray order, each with its bounds starting at (0, 0).
  std::vector<geo::Polygon> lstPolygon;
  /// Where each piece lies in the answer.
  std::vector<geo::Point> lstStandardPos;
  /// In a guide level, the play frame's transition that shows each piece's way.
  std::vector<std::string> lstGuideTransition;

  int PieceCount() const { return static_cast<int>(lstPolygon.size()); }
  bool IsGuideLevel() const { return !lstGuideTransition.empty(); }
  /// The piece as it lies in the answer.
  geo::Polygon StandardPolygon(int piece) const {
    return lstPolygon[piece].Translated(lstStandardPos[piece]);
  }
  bool operator==(const TangramLevelData&) const = default;
};

/// Gives nothing, after logging why, when the text is not a playable level.
std::optional<TangramLevelData> ParseTangramLevel(std::string_view text);

std::string ToText(const TangramLevelData& level);
Json ToJson(const geo::Polygon& polygon);

}  // namespace cabinet::tangram
