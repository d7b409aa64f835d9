#pragma once

#include "progress/game_types.h"

namespace cabinet::tangram {

inline constexpr float SHAPE_TWEEN_TIME = 0.1f;

/// What tells the three games apart on the screen.
struct TangramLook {
  /// The scale of a piece in the tray.
  float notPlacedSize;
  /// Whether the tray has the one page "Shapes", in place of one for each number of pieces.
  bool hasShapesTray;
  /// Whether the landing preview has the piece's outline, or is the rectangle around it.
  bool previewsOutline;
  /// Whether the pieces carry the board's grid: a plain rectangle is hard to measure by eye.
  bool hasRuledPieces = false;

  static constexpr TangramLook Of(GameName game) {
    if (game == GameName::TANGRAM) return {0.25f, false, false, true};
    if (game == GameName::TANGRAM_SHAPES) return {0.45f, true, true};
    return {0.3f, false, true};
  }

  /// Up to this many pieces stand in one row of the tray.
  int OneRowLimit() const { return hasShapesTray ? 4 : 5; }
};

}  // namespace cabinet::tangram
