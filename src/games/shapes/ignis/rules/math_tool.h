#pragma once

#include <optional>

namespace cabinet::ignis::MathTool {

/// The least common multiple or, when either is below 2, the product. Nothing when it is no `int`.
std::optional<int> CalculateLCM(int a, int b);

}  // namespace cabinet::ignis::MathTool
