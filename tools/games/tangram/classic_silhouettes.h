#pragma once

#include <functional>
#include <span>

#include "games/tangram/tangram_maker.h"

/// Silhouettes laid from the seven classic pieces: two large, one middle and two small right
/// triangles, a square and a parallelogram, whose small triangle has legs of one unit.
namespace cabinet::tangram {

enum class ClassicPiece { LARGE, MIDDLE, SMALL, SQUARE, PARALLELOGRAM };

/// The pieces, as they lie in a silhouette, and what they make together.
struct Silhouette {
  Region board;
  std::vector<Region> pieces;
};

/// Lays the pieces side by side, each in a way of its own choosing, and mostly as mirrored pairs
/// about an upright axis. Nothing when the attempt made an outline that touches itself, has a
/// hole, or sprawls.
std::optional<Silhouette> LaySilhouette(std::span<const ClassicPiece> pieces, Random& random);

/// Higher for an outline that is more nearly mirrored, has fewer corners and stands less lopsided.
double LookOf(const Region& board);

/// The share of its bounding box that it covers.
double FillOf(const Region& board);

/// Rates a puzzle and makes it a candidate, when its pieces fit the tray.
using Offering = std::function<std::optional<levels::Candidate>(Puzzle, Random&)>;

/// The modes of `TANGRAM_CLASSIC`, the first of them opened by the guide level.
void AddClassicModes(levels::Campaign& campaign, const levels::Candidate& guide,
                     const Offering& offer);

}  // namespace cabinet::tangram
