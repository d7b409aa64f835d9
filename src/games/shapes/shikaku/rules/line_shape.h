#pragma once

#include <array>

#include "games/shapes/shikaku/rules/shikaku_level.h"

namespace cabinet::shikaku {

/// One of a cell's eight neighbours: the way there, the link to it and its link back.
struct Neighbour {
  ShikakuGridPosition step;
  int link, linkBack;
};

/// The four sides come first.
inline constexpr std::array<Neighbour, 8> NEIGHBOURS = [] {
  using F = ShikakuGridLinkFlag;
  return std::array<Neighbour, 8>{{{{-1, 0}, F::TOP_LINK, F::BOTTOM_LINK},
                                   {{1, 0}, F::BOTTOM_LINK, F::TOP_LINK},
                                   {{0, -1}, F::LEFT_LINK, F::RIGHT_LINK},
                                   {{0, 1}, F::RIGHT_LINK, F::LEFT_LINK},
                                   {{-1, -1}, F::TOP_LEFT_LINK, F::BOTTOM_RIGHT_LINK},
                                   {{-1, 1}, F::TOP_RIGHT_LINK, F::BOTTOM_LEFT_LINK},
                                   {{1, -1}, F::BOTTOM_LEFT_LINK, F::TOP_RIGHT_LINK},
                                   {{1, 1}, F::BOTTOM_RIGHT_LINK, F::TOP_LEFT_LINK}}};
}();
inline constexpr int SIDE_LINKS = 0b1111;

/// Whether a line, given as the side links of its cells, turns and branches as the shape does.
/// Lengths do not count, but the orientation does. When `placeInShape` is given, `target` must lie
/// on the line where that lies on the shape.
bool HasShape(const Matrix& line, const ShikakuShapeData& shape,
              std::optional<ShikakuGridPosition> target,
              std::optional<ShikakuGridPosition> placeInShape);

}  // namespace cabinet::shikaku
