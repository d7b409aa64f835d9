#pragma once

#include <cstdint>
#include <limits>

#include "games/lines/board_units.h"

namespace cabinet::oneline {

namespace OneLineDefine {

/// How many points of the answer one tip reveals.
inline constexpr int TIP_ADD_NUM = 3;
/// Links up to this many seconds apart play rising notes.
inline constexpr float CONTINUOUS_LINK_TIME = 5;
/// How near to a point, on the board, the moving line must come to pass it.
inline constexpr double MOVING_RADIUS = 36;

}  // namespace OneLineDefine

using lines::ToBoard;

/// The star rating of a finish time.
namespace OneLineTool {

constexpr std::uint32_t GetStarNeedTime(int star) {
  return star >= 3 ? 60 : star == 2 ? 180 : std::numeric_limits<std::uint32_t>::max();
}

constexpr std::int16_t GetStar(std::int64_t passSecond) {
  return passSecond < GetStarNeedTime(3) ? 3 : passSecond < GetStarNeedTime(2) ? 2 : 1;
}

}  // namespace OneLineTool
}  // namespace cabinet::oneline
