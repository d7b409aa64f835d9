#pragma once

namespace cabinet::tangram {

/// The entry object of `TANGRAM`, `TANGRAM_SHAPES` and `TANGRAM_CLASSIC`.
class TangramManager {
 public:
  /// Loads the selected level and opens the play window. A level that is missing or malformed is
  /// logged, and opens nothing.
  void Init();
  void Dispose();

  static void LoadUI();
};

}  // namespace cabinet::tangram
