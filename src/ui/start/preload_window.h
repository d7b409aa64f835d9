#pragma once

#include "platform/engine/routine.h"
#include "ui/window_extend.h"

namespace cabinet {

/// The splash. It brings up the lobby behind itself, and closes with `PRELOAD_FINISH` ten seconds
/// after the lobby shows, or one second after the outside services are ready.
class PreloadWindow final : public WindowExtend {
 public:
  PreloadWindow() { fitType = FitScreen::FullScreen; }

 private:
  void OnInit() override;

  void OnPackageLoaded();
  void OnLobbyShow();
  void OnThirdInitilized();
  engine::Routine FinishSoon();
  void Finish();

  int _loadCount = 0;
};

}  // namespace cabinet
