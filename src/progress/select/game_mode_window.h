#pragma once

#include "progress/game_cfg.h"
#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Lobby {
class UIGameModeFrame;
class UIGameModeRender;
}  // namespace UI::Lobby

/// The modes of the selected game, with a second tab for its companion if it has one.
class GameModeWindow : public WindowExtend {
 public:
  /// Opens scrolled to that mode.
  explicit GameModeWindow(GameMode initMode);

 protected:
  void OnInit() override;

 private:
  using Card = UI::Lobby::UIGameModeRender;

  void FindGamePair();
  void ShowGame(GameName game);
  void RefreshExtendBtn();
  void RenderCard(int index, Card* card);
  Card* CardAt(int index) const;

  void OnCardClick(int index);
  void OnModeUnlocked(int index);
  void OnExtendClick();
  void ChangeToExtendGame() { ShowGame(_extendGame); }
  void OnBackMenuClick();
  void GoBack();
  void EnterMode(int index);

  void PlayInit();
  void TryPlayUnlock();
  /// Sends the cards in view away one by one. No touch is taken from then on.
  void FadeOut(Action end);

  GameMode _initMode;
  GameBrief _gameBrief;
  GameName _basicGame{}, _extendGame{};
  UI::Lobby::UIGameModeFrame* _frmGameMode = nullptr;
};

}  // namespace cabinet
