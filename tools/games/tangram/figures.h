#pragma once

#include <span>
#include <string_view>

namespace cabinet::tangram {

/// A container that looks like something. See `RegionOfPicture` for how it is drawn.
struct Figure {
  std::string_view name, picture;
};

/// Those of `TANGRAM_SHAPES`, in playing order.
std::span<const Figure> Figures();

}  // namespace cabinet::tangram
