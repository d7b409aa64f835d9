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
  bool LoadLevelData();
  void LoadEffects();
};

}  // namespace cabinet::maze_dash
