/*
 * Decides whether arrows permit a move, by comparing it with the directions in which each arrow is
 * entered and left. The table is indexed by the enum's value, so its rows must keep the order of
 * ArrowType.
 */
#include "games/colourfill/color_fill/rules/arrows.h"

#include <array>

namespace cabinet::colorfill {
namespace {

struct Passage {
  IVec2 in, out;
};

constexpr IVec2 ANY{0, 0}, NORTH{0, -1}, SOUTH{0, 1}, EAST{1, 0}, WEST{-1, 0};

/// The moves into and out of the cell, by `ArrowType`.
constexpr std::array<Passage, 12> PASSAGES{{{ANY, NORTH},
                                            {ANY, SOUTH},
                                            {ANY, EAST},
                                            {ANY, WEST},
                                            {NORTH, WEST},
                                            {NORTH, EAST},
                                            {EAST, SOUTH},
                                            {EAST, NORTH},
                                            {WEST, SOUTH},
                                            {WEST, NORTH},
                                            {SOUTH, WEST},
                                            {SOUTH, EAST}}};

// A positive dot product means the move has some part in that direction. For NORTH, the diagonal
// (1, -1) gives 1 and passes, while (1, 0) gives 0 and fails. ANY gives 0 for every move, which is
// why IsRightLastDirection lets straight arrows through before asking.
bool Advances(IVec2 move, IVec2 way) { return move.x * way.x + move.y * way.y > 0; }

}  // namespace

bool IsRightNextDirection(ArrowType arrow, IVec2 move) {
  return Advances(move, PASSAGES[static_cast<int>(arrow)].out);
}

bool IsRightLastDirection(ArrowType arrow, IVec2 move) {
  return !IsBent(arrow) || Advances(move, PASSAGES[static_cast<int>(arrow)].in);
}

bool DoArrowsAllow(std::optional<ArrowType> from, std::optional<ArrowType> to, IVec2 move) {
  if (from) return IsRightNextDirection(*from, move);
  return !to || IsRightLastDirection(*to, move);
}

}  // namespace cabinet::colorfill
