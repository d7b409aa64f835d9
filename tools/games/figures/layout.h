#pragma once

#include <vector>

#include "games/figures/figure.h"

namespace cabinet::figures {

/// A turn or a mirror that takes a layout onto itself.
struct Mapping {
  /// Where each point goes.
  std::vector<int> image;
  bool mirrors = false;

  /// The link's image, with its lower point first.
  Link operator()(const Link& link) const;
};

/// Places for points that fill the board, and the symmetry that figures on them will have.
struct Layout {
  std::vector<geo::Point> points;
  /// A group, the identity first.
  std::vector<Mapping> mappings;
  /// The bends that suit it, besides none.
  std::vector<int> bends;
};

/// Square and triangular lattices and rings of points, each with several of its symmetries.
std::vector<Layout> MakeLayouts();

}  // namespace cabinet::figures
