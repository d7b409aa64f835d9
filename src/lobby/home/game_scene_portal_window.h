#pragma once

#include "ui/window_extend.h"

namespace cabinet::UI::Lobby {

/// A full-screen cover for a scene that is loading, with the skin "ScenePortalFrame". Scenes load
/// too fast to need it, so it has no row in the window table.
class GameScenePortalWindow : public WindowExtend {
 public:
  GameScenePortalWindow() { fitType = FitScreen::FullScreen; }

 protected:
  void OnInit() override;
  /// Hears `LB_SCENE_PROGRESS`.
  virtual void OnSceneProgress(int /*percent*/) {}
};

}  // namespace cabinet::UI::Lobby
