#pragma once

#include "progress/game_types.h"
#include "ui/window_extend.h"

namespace cabinet {

/// Announces a game that the player's level has opened.
class GameOpenWindow : public WindowExtend {
 public:
  explicit GameOpenWindow(GameName gameName) : _gameName(gameName) { modal = true; }

 protected:
  void OnInit() override;

 private:
  void OnPlayClick();

  GameName _gameName;
};

}  // namespace cabinet
