#pragma once

#include <algorithm>
#include <vector>

#include "platform/tween/tween.h"

namespace cabinet::engine {

/// The value at the share `t` of a run through evenly spaced values, of which there is at least
/// one. The ease applies between each two.
template <class T>
T SampleKeyframes(const std::vector<T>& values, float t, Ease ease = Ease::LINEAR) {
  const float place = std::clamp(t, 0.f, 1.f) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  if (index + 1 >= values.size()) return values.back();
  return Lerp(values[index], values[index + 1], Evaluate(ease, place - static_cast<float>(index)));
}

}  // namespace cabinet::engine
