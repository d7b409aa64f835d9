#pragma once

#include <vector>

#include "platform/base/vector.h"
#include "platform/tween/tween.h"

namespace cabinet {

/// A Catmull-Rom spline through the points, its ends extended by reflecting their neighbours, as
/// `points.size() * smooth + 1` samples. Fewer than two points come back as they are.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int smooth);

/// Hands `set` the positions along the straight stretches between the points, which must not be
/// empty. The ease applies to the distance covered.
Tween* TweenPath(TweenTarget target, std::vector<Vec3> points, float duration,
                 Delegate<void(Vec3)> set);

}  // namespace cabinet
