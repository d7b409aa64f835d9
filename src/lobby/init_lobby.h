#pragma once

#include "platform/engine/component.h"

namespace cabinet {

/// The lobby scene's start-up: prepares the player's progress, opens the lobby, and for as long as
/// the scene lasts opens the games that the player's level reaches. When a damaged save was set
/// aside, it says so once, as soon as the splash is gone, and in the first lobby of a launch in
/// which nothing can be saved, it says that.
class InitLobby : public engine::Component {
 public:
  /// Loads the catalogue and the missions, mends the save, and works out all that follows from the
  /// stages won: level, experience, open games and brain values.
  static void PrepareProgress();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace cabinet
