#pragma once

#include <string_view>

namespace cabinet::plumber {

/// `KNEED` is a quarter bend. The player turns all but `START` and `END`, the "ordinary" pipes.
enum class PipeType { DEFAULT, STRAIGHT, KNEED, TMODE, START, END };

constexpr bool IsOrdinary(PipeType type) {
  return type != PipeType::START && type != PipeType::END;
}

/// `WHITE` is no water. A blend's number is the sum of its two primaries.
enum class PipeColor { WHITE, RED, BLUE, PURPLE, GREEN, YELLOW, CYAN };

constexpr bool IsBlendColor(PipeColor color) {
  return color == PipeColor::PURPLE || color == PipeColor::YELLOW || color == PipeColor::CYAN;
}

enum class PlumberDirection { UP, RIGHT, DOWN, LEFT };

constexpr PlumberDirection Clockwise(PlumberDirection direction, int quarterTurns) {
  return static_cast<PlumberDirection>((static_cast<int>(direction) + quarterTurns) % 4);
}
constexpr PlumberDirection Opposite(PlumberDirection direction) { return Clockwise(direction, 2); }

/// The clockwise turn from one rotation to another, from 0 to 270.
constexpr int TurnBetween(int from, int to) { return (to - from + 360) % 360; }

enum class PlumberEvent {
  /// On a pipe; carries the `PipeModel*`.
  PIPE_COLOR_CHANGE,
  /// On a pipe; carries the angle as a float.
  PIPE_ROTATE,
  /// On a pipe, from its view, when the turn has been shown.
  ONE_PIPE_ROTATE_OVER,
  /// On the board, when it is solved.
  ACCESS_ALL_ANSWER,
};

struct PlumberDefine {
  /// Seconds that a quarter turn takes on screen.
  static constexpr float ROTATE_DURATION = 0.1f;
  static constexpr int ROTETION_PER_CLICK = 90;
  static constexpr int COLOR_NUM = 6;
  static constexpr int MAX_SIDE = 9;
};

/// The components that show pipes.
struct PipeName {
  static constexpr std::string_view START_PIPE = "StartPipe";
  static constexpr std::string_view TMODE_PIPE = "TModePipe";
  static constexpr std::string_view STRAIGHT_PIPE = "StraightPipe";
  static constexpr std::string_view KNEED_PIPE = "KneedPipe";
  static constexpr std::string_view END_PIPE = "EndPipe";
};

}  // namespace cabinet::plumber
