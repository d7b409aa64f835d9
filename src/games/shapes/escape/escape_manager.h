#pragma once

namespace cabinet::escape {

/// The entry object of `ESCAPE`.
class EscapeManager {
 public:
  /// Opens the selected level. One that is missing or malformed is logged, and opens nothing.
  void Init();
  void Dispose();

 private:
  void LoadSound();
  void LoadLevelData();
};

}  // namespace cabinet::escape
