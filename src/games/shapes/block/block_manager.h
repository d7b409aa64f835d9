#pragma once

namespace cabinet::block {

/// The entry object of `BLOCK` and `TRIANGLE_BLOCK`.
class BlockManager {
 public:
  /// Loads the selected level and opens the window for its kind of cell; triangles have none. A
  /// level that is missing or malformed is logged, and opens nothing.
  void Init();
  void Dispose();
};

}  // namespace cabinet::block
