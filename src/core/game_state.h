/*
 * Names the states of a game, with READY first so that a value-initialised state is READY.
 */
#pragma once

namespace cabinet {

enum class GameState { READY, PLAYING, COMPLETE, FAIL };

}  // namespace cabinet
