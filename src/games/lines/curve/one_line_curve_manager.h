#pragma once

namespace cabinet::curve {

/// The way into `ONE_LINE_CURVE`.
class OneLineCurveManager {
 public:
  /// Loads the selected level into the model, and opens the window. A level that cannot be read
  /// opens nothing.
  void Init();
  /// Closes the window and empties the model, as must be done before the next `Init`.
  void Dispose();
};

}  // namespace cabinet::curve
