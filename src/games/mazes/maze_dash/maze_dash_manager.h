#pragma once

namespace cabinet::maze_dash {

/// Enters the snake maze. When the configuration or the level cannot be played, that is logged and
/// nothing opens.
class MazeDashManager {
 public:
  /// Loads the selected level and opens its window.
  void Init();
  /// Drops the state of play and the effect objects.
  void Dispose();

 private:
  void LoadUI();
  /// Reads the configuration too, and changes the model only when both can be played.
  bool LoadLevelData();
  void LoadEffects();
  void AllLoaded();
};

}  // namespace cabinet::maze_dash
