#pragma once

#include "games/lines/weave/rules/weave_model.h"

namespace cabinet::weave {

/// The level at its start, with no move forced even when it is a tutorial.
WeaveLineModel FreeModel(const WeaveLineLevelData& level);

/// Makes the move when the model allows it.
bool TryMove(WeaveLineModel& model, const Move& move);

/// Half for each move of the solution, and one more for each doubling of the tries that a naive
/// player needs, who always makes a move that lays as much as it can on the goal.
double MeasureDifficulty(const WeaveLineLevelData& level);

}  // namespace cabinet::weave
