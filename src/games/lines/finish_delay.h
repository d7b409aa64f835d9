#pragma once

namespace cabinet::lines {

/// Seconds from a win to the level-complete window.
inline constexpr float FINISH_DELAY = 1.25f;

}  // namespace cabinet::lines
