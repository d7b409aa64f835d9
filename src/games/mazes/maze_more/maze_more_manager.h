#pragma once

namespace cabinet::maze_more {

/// Enters the frog maze. The game has no window yet, so the window manager only warns.
class MazeMoreManager {
 public:
  /// Loads the selected level into the model, and asks for the window.
  void Init();
};

}  // namespace cabinet::maze_more
