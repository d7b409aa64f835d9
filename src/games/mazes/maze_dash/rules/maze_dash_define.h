#pragma once

#include <array>
#include <string_view>

namespace cabinet::maze_dash {

/// Numbered clockwise, so that a value times 90 is the angle at which a piece is drawn.
enum class MazeDashDirection { RIGHT, DOWN, LEFT, UP };

/// Also the order in which a search tries them.
inline constexpr std::array ALL_DIRECTIONS{MazeDashDirection::RIGHT, MazeDashDirection::DOWN,
                                           MazeDashDirection::LEFT, MazeDashDirection::UP};

/// The direction that many quarter turns further clockwise.
constexpr MazeDashDirection Turned(MazeDashDirection direction, int quarters) {
  return static_cast<MazeDashDirection>((static_cast<int>(direction) + quarters) & 3);
}

constexpr float Degrees(MazeDashDirection direction) { return static_cast<int>(direction) * 90.f; }

struct MazeDashDefine {
  static constexpr std::string_view MAZE_DASH_PREFABS = "Prefabs/MazeDash/";
  static constexpr std::string_view TRANSFER_EFFECT = "tuowei";
  static constexpr std::string_view MAZE_DASH_SOUND = "Sound/MazeDash/";
  /// A stuck player is pointed at the reset button until the fail-guide counter reaches this,
  static constexpr int RESET_GUIDE_COUNT = 3;
  /// and then at the tip button until it reaches this.
  static constexpr int TIP_GUIDE_COUNT = 5;
  /// The most rows or columns that a board may have.
  static constexpr int MAX_SIDE = 30;
};

}  // namespace cabinet::maze_dash
