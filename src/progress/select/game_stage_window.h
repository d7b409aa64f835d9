#pragma once

#include "ui/window_extend.h"

namespace cabinet::UI::Lobby {

class UIGameStageFrame;

/// The numbered stages of the selected game and mode.
class GameStageWindow : public WindowExtend {
 public:
  GameStageWindow();

 protected:
  void OnInit() override;

 private:
  void OnModeSelected(int index);
  void OnBackMenuClick();
  void GoBack();

  UIGameStageFrame* _frmGameStage = nullptr;
};

}  // namespace cabinet::UI::Lobby
