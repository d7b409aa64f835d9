#pragma once

#include "UI/Lobby/UIStageListRenderBase.h"
#include "progress/game_types.h"

namespace cabinet::UI::Lobby {

/// The grid of one mode of the selected game: the stages that are unlocked, and a button that
/// offers the rest.
class UIStageListRender : public UIStageListRenderBase {
 public:
  void ShowMode(GameMode mode);
  void RefreshView();

 protected:
  void ConstructFromResource() override;

 private:
  void OnUnlockClick();

  GameMode _mode = GameMode::EASY;
};

}  // namespace cabinet::UI::Lobby
