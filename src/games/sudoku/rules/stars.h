#pragma once

#include "progress/game_types.h"

namespace cabinet::sudoku {

/// The stars, 1 to 3, that a solving time earns. Modes beyond `ELITE` always give one.
int GetGameStar(GameMode mode, int seconds);

/// The longest time, in seconds, that earns three stars, or else two; 1 for modes beyond `ELITE`.
int GetStarNeedTime(GameMode mode, int star);

}  // namespace cabinet::sudoku
