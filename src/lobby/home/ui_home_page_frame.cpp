/*
 * Fills the lobby's card list and turns messages into fades that run down it. Building the frame
 * registers the message listeners and then fills the list, whose renderer receives an index and
 * the card to dress. Both fades and the stop walk the cards from the first until none is found.
 * Disposal drops the message listeners before the base is disposed of.
 */
#include "lobby/home/ui_home_page_frame.h"

#include <algorithm>

#include "UI/Lobby/UIGameRender.h"
#include "core/message.h"
#include "core/util/platform_tool.h"
#include "platform/base/log.h"
#include "progress/lobby_model.h"

namespace cabinet::UI::Lobby {
namespace {

constexpr float FADE_STAGGER_SECONDS = 0.1f;

}  // namespace

void UIHomePageFrame::ConstructFromResource() {
  UIHomePageFrameBase::ConstructFromResource();
  imgBangs->SetHeight(PlatformTool::BangsHeight());

  const PayloadListener fadeIn{this, [this] { FadeCards(&UIGameRender::PlayFadeIn); }};
  const PayloadListener fadeOut{this, [this] { FadeCards(&UIGameRender::PlayFadeOut); }};
  Message::AddListener(MsgType::LB_PLAY_GAME_FADE_OUT, fadeOut);
  Message::AddListener(MsgType::LB_PLAY_GAME_FADE_IN, fadeIn);
  Message::AddListener(MsgType::BACK_HOME_PAGE, fadeIn);
  Message::AddListener(MsgType::LB_STOP_GAME_FADE, {this, &UIHomePageFrame::StopFades});
  Message::AddListener(MsgType::APPLICATION_PAUSE, {this, &UIHomePageFrame::OnGamePause});
  FillGameList();
}

void UIHomePageFrame::OnDispose() {
  Message::RemoveListeners(this);
  UIHomePageFrameBase::OnDispose();
}

void UIHomePageFrame::FillGameList() {
  const LobbyModel& lobby = LobbyModel::inst();
  const std::vector<GameName>& games = lobby.arrGameShowOrder;
  lstGames->SetItemRenderer<UIGameRender>({this, &UIHomePageFrame::RenderGameItem});
  // One item beyond the games: with 12 of them, index 12 falls past the order and `RenderGameItem`
  // makes it the closing card.
  lstGames->SetItemCount(static_cast<int>(games.size()) + 1);

  const auto last = std::ranges::find(games, lobby.GetLastGame());
  // A last game that is not in the order leaves the list unscrolled.
  if (last != games.end()) lstGames->ScrollToView(static_cast<int>(last - games.begin()));
}

void UIHomePageFrame::RenderGameItem(int index, UIGameRender* card) {
  const LobbyModel& lobby = LobbyModel::inst();
  if (index < std::ssize(lobby.arrGameShowOrder)) {
    card->UpdateInfo(lobby.GetGameBrief(lobby.arrGameShowOrder[index]));
  } else {
    card->ComingSoon();
  }
  card->imgChristmasHat->SetVisible(index % 3 == 1);
}

void UIHomePageFrame::FadeCards(void (UIGameRender::*fade)(float delay)) {
  // A card whose bottom edge is not below the list's top fades too, but adds no delay. With two
  // cards scrolled off, the delays run 0, 0, 0, 0.1, 0.2.
  const float top = lstGames->GlobalBox().position.y;
  float delay = 0;
  for (int i = 0; auto* card = lstGames->ChildAt<UIGameRender>(i); ++i) {
    (card->*fade)(delay);
    // Cards that are scrolled away hold up none of those in view.
    if (card->GlobalBox().Max().y > top) delay += FADE_STAGGER_SECONDS;
  }
}

void UIHomePageFrame::StopFades() {
  for (int i = 0; auto* card = lstGames->ChildAt<UIGameRender>(i); ++i) card->StopFade();
}

void UIHomePageFrame::OnGamePause(bool isPausing) {
  Log::Info("OnGamePause {}", isPausing ? "True" : "False");
  // Coming back from a pause restarts no fade.
  if (isPausing) StopFades();
}

}  // namespace cabinet::UI::Lobby
