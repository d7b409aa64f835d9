#pragma once

#include "platform/base/handle.h"

namespace cabinet::plumber {

/// The pipe game's entry object.
class PlumberInit : public Tracked {
 public:
  /// Loads the selected level and opens its window. A level that is missing or malformed is logged
  /// and opens nothing; one whose board was left empty sends the player to the lobby.
  void Start();

 private:
  void LoadCurrentLevel();
};

}  // namespace cabinet::plumber
