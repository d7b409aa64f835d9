#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cabinet {

struct ExpressionReplaceStruct {
  std::string szWildcard;
  std::string value;
};

namespace ExpressionTool {

/// The app defines no named expressions, so every one comes to 0. `Evaluator` works out a text.
inline int GetResult(int /*id*/, std::string_view /*expressionName*/,
                     std::span<const ExpressionReplaceStruct> /*replaceList*/) {
  return 0;
}

}  // namespace ExpressionTool
}  // namespace cabinet
