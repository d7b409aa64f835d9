#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cabinet::flow {

/// `Warps` plays exactly as `Rect`.
enum class FlowLevelType { Rect, Hexes, Briedges, Warps };

/// `None` is a hole.
enum class FlowGridState { None, Normal };

/// Cells in the order in which a path visits them. A cell's number is line × width + column.
using Path = std::vector<int>;

/// One colour's solution. Its two ends are that colour's dots.
struct FlowAnswerData {
  Path lstGridIndex;

  int FirstDot() const { return lstGridIndex.front(); }
  int LastDot() const { return lstGridIndex.back(); }
  bool IsDot(int cell) const { return cell == FirstDot() || cell == LastDot(); }
  bool operator==(const FlowAnswerData&) const = default;
};

struct FlowLevelData {
  /// The level's place, both from 1. Set by whoever loads it, and not part of its text.
  int mode = 0;
  int level = 0;

  FlowLevelType levelType = FlowLevelType::Rect;
  int width = 0;
  int height = 0;
  std::vector<FlowGridState> lstGridData;
  /// Cells that carry two paths, one left–right and one up–down.
  std::vector<int> lstBridgeIndex;
  /// Carried along; no rule reads them.
  std::vector<int> lstWarpColumn;
  std::vector<int> lstWarpLine;
  /// A colour is a position in this list.
  std::vector<FlowAnswerData> lstAnswer;

  bool operator==(const FlowLevelData&) const = default;
};

/// Reads one flow level. Gives nothing, after logging why, when the text is not a playable level.
std::optional<FlowLevelData> ParseFlowLevel(std::string_view text);

std::string ToText(const FlowLevelData& level);

}  // namespace cabinet::flow
