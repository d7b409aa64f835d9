#pragma once

#include "platform/base/vector.h"

/// Levels of one-line and curves are in units whose y grows upwards. A board is in the UI's, with
/// the same origin.
namespace cabinet::lines {

inline constexpr float UNIT = 100;

inline Vec2 ToBoard(Vec2 position) { return {position.x * UNIT, position.y * -UNIT}; }
inline Vec2 FromBoard(Vec2 position) { return {position.x / UNIT, position.y / -UNIT}; }

}  // namespace cabinet::lines
