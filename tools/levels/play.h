#pragma once

#include "levels/kit.h"

/// Playing levels by touch in the real app. Failures throw a `DataError`.
namespace cabinet::levels {

/// Wins the open level, which must be untouched, by its kit's touches.
void Solve(Driver& driver);

}  // namespace cabinet::levels
