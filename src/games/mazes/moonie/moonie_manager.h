#pragma once

namespace cabinet::moonie {

/// Enters the sliding-ball maze. When the colour table or the level cannot be played, that is
/// logged and nothing opens.
class MoonieManager {
 public:
  /// Loads the selected level and opens its window, in place of one that is open.
  void Init();

 private:
  bool LoadColorData();
  bool LoadLevelData();
  void ShowMainWindow();
  void LoadSound();
};

}  // namespace cabinet::moonie
