#pragma once

#include "platform/base/vector.h"

namespace cabinet::escape {

/// A cell's side, in the room's units.
inline constexpr float CELL_SIZE = 100;

/// A cell's top-left corner in the room.
inline Vec2 CornerOf(int cell, int width) { return Vec2(cell % width, cell / width) * CELL_SIZE; }

}  // namespace cabinet::escape
