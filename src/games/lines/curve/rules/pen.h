#pragma once

#include "games/lines/curve/rules/curve_model.h"

/// What a finger does to the model. Positions are in world units.
namespace cabinet::curve::Pen {

/// Chooses the start point when there is none, and draws.
void Press(OneLineCurveModel& model, Vec2 finger);

/// Draws as far as the finger has come, which may finish several curves.
void Move(OneLineCurveModel& model, Vec2 finger);

/// Drops a start point from which no curve was finished, with the pass under way.
void Lift(OneLineCurveModel& model);

}  // namespace cabinet::curve::Pen
