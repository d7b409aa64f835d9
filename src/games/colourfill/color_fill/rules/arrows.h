#pragma once

#include "games/colourfill/rules/level_data.h"

/// What arrows allow. A move is a change of column and row, and may be a diagonal one.
namespace cabinet::colorfill {

inline bool IsBent(ArrowType arrow) { return arrow >= ArrowType::DOWN_LEFT; }

/// Whether a path may leave the arrow's cell by the move.
bool IsRightNextDirection(ArrowType arrow, IVec2 move);
/// Whether a path may enter it by the move. A straight arrow is entered from any side.
bool IsRightLastDirection(ArrowType arrow, IVec2 move);
/// For a move between two cells. When the first has an arrow, that alone decides.
bool DoArrowsAllow(std::optional<ArrowType> from, std::optional<ArrowType> to, IVec2 move);

}  // namespace cabinet::colorfill
