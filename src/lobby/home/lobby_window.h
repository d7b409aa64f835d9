#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// The home screen. It sends `LOBBY_SHOW` when it appears, and takes no more touches once a card
/// has begun to fade it out.
class LobbyWindow : public WindowExtend {
 public:
  LobbyWindow();

 protected:
  void OnInit() override;
  void OnShown() override;
};

}  // namespace cabinet
