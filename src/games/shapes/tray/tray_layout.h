#pragma once

#include <span>
#include <vector>

#include "platform/base/vector.h"

namespace cabinet::tray {

/// Shares the area out among pieces of these sizes, in reading order: one slot for each, with no
/// gaps between the slots. The pieces are spread evenly over `rows` rows.
std::vector<Rect> ArrangeSlots(std::span<const Vec2> sizes, Vec2 area, int rows);

/// Whether every piece then lies inside its slot, clear of its neighbours.
bool FitsSlots(std::span<const Vec2> sizes, Vec2 area, int rows);

/// How many rows that many pieces get, when up to `oneRowLimit` of them stand in one.
int RowsFor(int pieceCount, int oneRowLimit);

}  // namespace cabinet::tray
