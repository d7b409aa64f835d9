#pragma once

#include <optional>

#include "UI/Lobby/UIGameRenderBase.h"
#include "progress/game_cfg.h"

namespace cabinet::UI::Lobby {

/// One game's card, which counts its companion game in. A tap offers to unlock the game, starts its
/// first stage, or opens its mode list, as far as the player has come.
class UIGameRender : public UIGameRenderBase {
 public:
  void UpdateInfo(const GameBrief& info);
  /// Makes it the hidden card that follows the last game.
  void ComingSoon();

  /// The card takes no touches while it moves.
  void PlayFadeIn(float delay);
  void PlayFadeOut(float delay);
  void StopFade();

  /// Empty for the card that follows the last game.
  std::optional<GameBrief> curBrief;

 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void Refresh();
  void ShowProgress();
  void UpdateUnlockState();
  void OnStageClick();
  void OnUnlocked();
  void StageClickHandle();
};

}  // namespace cabinet::UI::Lobby
