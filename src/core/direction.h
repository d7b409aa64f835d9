/*
 * Names four directions, with NONE first so that a value-initialised Direction means none.
 */
#pragma once

namespace cabinet {

enum class Direction { NONE, UP, DOWN, LEFT, RIGHT };

}  // namespace cabinet
