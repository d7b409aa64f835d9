#pragma once

#include <string>

#include "platform/base/random.h"

namespace cabinet::endurance {

/// The text with one thing wrong. JSON mostly stays JSON, also inside strings, so that the fault
/// gets past the parser: a value is changed or mistyped, or a list loses, gains or mixes items.
std::string Mutated(const std::string& text, Random& random);

}  // namespace cabinet::endurance
