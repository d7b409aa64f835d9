#pragma once

#include <optional>

#include "games/lines/weave/rules/weave_define.h"
#include "platform/base/vector.h"

namespace cabinet::weave {

/// Where the grid lies in a frame: in its middle.
struct GridLayout {
  static constexpr float POINT_DISTANCE = 100;
  /// How near to a grid point a finger must be for the drag to snap to it.
  static constexpr float ADSORB_RANGE = 50;

  Vec2 At(geo::Point place) const { return frameSize / 2.f + pointDistance * (Vec2(place) - 2.f); }
  Vec2 At(int point) const { return At(GetPointColumnAndLine(point)); }
  Vec2 Mirrored(Vec2 position) const { return {position.x, frameSize.y - position.y}; }

  /// The first grid point within reach.
  std::optional<int> Snap(Vec2 finger) const {
    for (int point = 0; point < WeaveLineDefine::POINT_COUNT; ++point) {
      if (glm::distance(At(point), finger) <= ADSORB_RANGE) return point;
    }
    return std::nullopt;
  }

  Vec2 frameSize{};
  float pointDistance = POINT_DISTANCE;
};

}  // namespace cabinet::weave
