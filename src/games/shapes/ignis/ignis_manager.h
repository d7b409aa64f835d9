#pragma once

namespace cabinet::ignis {

/// The entry object of `IGNIS`, the fire puzzle, which has a model but no play window yet.
class IgnisManager {
 public:
  /// Loads the selected level into the model, and opens nothing. A level that is missing or
  /// malformed is logged.
  void Init();
  /// Asks for the play window and announces the game, for when there is one.
  void AllLoaded();
  void Dispose();
};

}  // namespace cabinet::ignis
