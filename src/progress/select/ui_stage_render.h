#pragma once

#include "UI/Lobby/UIStageRenderBase.h"
#include "progress/game_types.h"

namespace cabinet::UI::Lobby {

/// One stage of the selected game: won, next to play, or locked.
class UIStageRender : public UIStageRenderBase {
 public:
  void InitStage(GameMode mode, int stage);

 protected:
  void ConstructFromResource() override;

 private:
  void OnStageClick();
  void Join();

  int _stage = 0;
  GameMode _mode = GameMode::EASY;
};

}  // namespace cabinet::UI::Lobby
