#pragma once

#include <array>
#include <string_view>

#include "platform/base/singleton.h"
#include "platform/base/vector.h"

namespace cabinet::host {

inline constexpr IVec2 DESIGN_SIZE{640, 1136};

/// What the app is shown on, and how it wishes to be shown. The frame loop keeps the facts up to
/// date and acts on the wishes.
struct Screen : Singleton<Screen> {
  static constexpr std::array<std::string_view, 3> QUALITY_NAMES{"Low", "Medium", "High"};

  /// In pixels.
  IVec2 size = DESIGN_SIZE;
  float dpi = 160;

  int targetFrameRate = 45;
  bool fullScreen = false;
  bool keepAwake = false;
  /// An index into `QUALITY_NAMES`. Lower levels emit fewer particles.
  int qualityLevel = 2;
  /// Samples asked for. The canvas smooths every edge, whatever the number.
  int antiAliasing = 0;
};

}  // namespace cabinet::host
