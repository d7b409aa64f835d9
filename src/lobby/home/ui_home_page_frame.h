#pragma once

#include "UI/Lobby/UIHomePageFrameBase.h"

namespace cabinet::UI::Lobby {

class UIGameRender;

/// The list of game cards, which opens on the game last played, and the tab bar below it.
class UIHomePageFrame : public UIHomePageFrameBase {
 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void FillGameList();
  void RenderGameItem(int index, UIGameRender* card);
  /// Starts a fade on every card, each a little later than the one before.
  void FadeCards(void (UIGameRender::*fade)(float delay));
  void StopFades();
  void OnGamePause(bool isPausing);
};

}  // namespace cabinet::UI::Lobby
