#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/vector.h"

namespace cabinet::moonie {

/// A wall, floor to paint, and the floor on which the ball starts.
enum class LatticeType { NO_WALK = 1, CAN_WALK = 2, PLAYER_POS = 9 };

/// A cell: its column from the left and its row from the top.
struct HintPathInfo {
  int X = 0, Y = 0;

  bool operator==(const HintPathInfo&) const = default;
};
using Cell = HintPathInfo;

/// Every cell that the ball passes, beginning with the one it stands on.
using Path = std::vector<Cell>;

/// One level: a grid whose outermost ring is wall, with one start cell.
struct MoonieLevelData {
  static constexpr int MIN_SIDE = 3, MAX_SIDE = 40;

  /// Row by row. The stored list has the width as one more element.
  std::vector<LatticeType> levelData;
  int width = 0;
  /// The answer that hints replay. May be empty, or stop short of a win.
  Path pathInfo;
  /// Stored with the level; nothing depends on it.
  int hintType = 1;

  /// A grid of walls.
  static MoonieLevelData Solid(int width, int height);
  /// Gives nothing, after logging why, when the text is not a playable level.
  static std::optional<MoonieLevelData> FromJson(std::string_view text);
  std::string ToJson() const;

  int Height() const { return width > 0 ? static_cast<int>(levelData.size()) / width : 0; }
  int IndexOf(Cell cell) const { return cell.Y * width + cell.X; }
  LatticeType& At(Cell cell) { return levelData[IndexOf(cell)]; }
  LatticeType At(Cell cell) const { return levelData[IndexOf(cell)]; }
  /// Whether it lies within the ring of walls.
  bool IsInner(Cell cell) const {
    return cell.X > 0 && cell.Y > 0 && cell.X < width - 1 && cell.Y < Height() - 1;
  }
  bool IsFloor(Cell cell) const { return At(cell) != LatticeType::NO_WALK; }
  /// Every cell, column by column.
  std::vector<Cell> Cells() const;
  /// The last start cell of `Cells()`.
  std::optional<Cell> Start() const;

  bool operator==(const MoonieLevelData&) const = default;
};

/// What may be known about a cell beyond its kind. No rule reads it.
struct MapLatticeInfo {
  bool down = true, up = true, right = true, left = true;
  int X = 0, Y = 0;
  Vec3 Pos{};
  bool passLevel = false, isIceFloor = false;
  int moveLatticeNum = 1, isIceFloorNum = 0;
  bool onStopPos = false;
};

/// How many looks the ball has, each with its own paint.
inline constexpr int BALL_COUNT = 5;

/// Reads the paint colours: one "number,red,green,blue,alpha" a line. Gives nothing, after logging
/// why, when a line is malformed or there are fewer than `BALL_COUNT`.
std::optional<std::vector<Color>> ParseColorTable(std::string_view text);

}  // namespace cabinet::moonie
