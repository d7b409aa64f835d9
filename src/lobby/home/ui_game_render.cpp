/*
 * Runs one game card of the lobby: its name, progress, lock and tap. UpdateInfo stores a brief,
 * and Refresh redraws from it, then and on each LB_GAME_INFO_UPDATE. A tap on an unlocked game
 * goes on to StageClickHandle after a short delay, while other states open the unlock window,
 * which can lead there too. From there either the first stage starts, or the lobby fades out and
 * the mode list opens.
 */
#include "lobby/home/ui_game_render.h"

#include "UI/Lobby/UIExpBar.h"
#include "core/message.h"
#include "lobby/home/lobby_define.h"
#include "platform/base/format.h"
#include "platform/tween/tween.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/stage_model.h"
#include "ui/window_extend.h"
#include "ui/window_manager.h"

namespace cabinet::UI::Lobby {
namespace {

/// Lets the card spring back from the finger first.
constexpr float TAP_DELAY_SECONDS = 0.1f;

// Sums the counters of a game and its extend game, so that the card shows them as one: 30 of 100
// and 10 of 50 stages give 40 / 150.
struct Progress {
  void Add(GameName game) {
    const LobbyModel& lobby = LobbyModel::inst();
    const GameBrief& brief = lobby.GetGameBrief(game);
    passedStages += lobby.FetchPassCount(game);
    stages += brief.totalNum;
    passedModes += lobby.FetchPassModeCount(game);
    modes += static_cast<int>(brief.arrInfos.size());
  }

  int passedStages = 0, stages = 0, passedModes = 0, modes = 0;
};

}  // namespace

void UIGameRender::ConstructFromResource() {
  UIGameRenderBase::ConstructFromResource();
  onClick.Add({this, &UIGameRender::OnStageClick});
  Message::AddListener(MsgType::LB_GAME_INFO_UPDATE, {this, &UIGameRender::Refresh});
}

void UIGameRender::OnDispose() {
  Message::RemoveListeners(this);
  UIGameRenderBase::OnDispose();
}

void UIGameRender::UpdateInfo(const GameBrief& info) {
  curBrief = info;
  Refresh();
}

void UIGameRender::ComingSoon() {
  // The placeholder uses the last page; Refresh picks a page by the number of the game's name.
  ctrlStatus->SetIndex(ctrlStatus->PageCount() - 1);
  ctrlLockState->SetIndex(0);
  SetTouchable(false);
  SetVisible(false);
}

void UIGameRender::Refresh() {
  // The update message can arrive before UpdateInfo has supplied a brief.
  if (!curBrief) return;
  const GameName last = LobbyModel::inst().GetLastGame();
  lblName->SetText(LobbyUtils::GetGameName(curBrief->name));
  ctrlStatus->SetIndex(static_cast<int>(curBrief->name));
  // Having played the extend game last also marks this card, as it has none of its own here.
  lastPlayLabel->SetVisible(last == curBrief->name || last == curBrief->extendGame);
  lblUnlockLevel->SetText(std::to_string(curBrief->unlockLevel));
  ShowProgress();
  UpdateUnlockState();
}

void UIGameRender::ShowProgress() {
  Progress progress;
  progress.Add(curBrief->name);
  if (curBrief->HasExtendGame()) progress.Add(curBrief->extendGame);
  lblPassed->SetText(std::to_string(progress.passedStages));
  lblLevels->SetText(Format(" / {0}", progress.stages));
  txtMedal->SetText(Format("{0} / {1}", progress.passedModes, progress.modes));
  pgbPassed->SetMax(progress.stages);
  pgbPassed->SetValue(progress.passedStages);
}

void UIGameRender::UpdateUnlockState() {
  UnlockState state = LobbyModel::inst().GetUnlockState(curBrief->name);
  // A game that can be tried looks locked if it was the last one played, and open otherwise. The
  // label's visibility serves as the record of that, so Refresh must set it before calling this.
  if (state == UnlockState::CAN_TRY) {
    state = lastPlayLabel->IsVisible() ? UnlockState::LOCK : UnlockState::UNLOCK;
  }
  ctrlLockState->SetIndex(static_cast<int>(state));
}

void UIGameRender::OnStageClick() {
  if (!curBrief) return;
  // Asks the model, not the lock shown on the card: a game in the CAN_TRY state may look open, yet
  // still leads to the unlock window.
  if (LobbyModel::inst().GetUnlockState(curBrief->name) == UnlockState::UNLOCK) {
    // A tab or a dialog opened meanwhile would outlast the lobby that it leads back to.
    if (auto* lobby = WindowManager::GetWindow(WindowId::LOBBY)) lobby->SetTouchable(false);
    DelayedCall(this, TAP_DELAY_SECONDS, {this, &UIGameRender::StageClickHandle});
  } else {
    WindowManager::Open(WindowId::GAME_UNLOCK, curBrief->name,
                        Action{this, &UIGameRender::OnUnlocked}, Action());
  }
}

void UIGameRender::OnUnlocked() {
  // The unlock window holds this callback and may run it after the card is gone.
  if (IsDisposed()) return;
  UpdateUnlockState();
  StageClickHandle();
}

void UIGameRender::StageClickHandle() {
  const GameName game = curBrief->name;
  // Until the first easy stage is passed, the tap starts that stage directly, without the fade or
  // the mode list.
  if (!StageModel::inst().HasPassed(game, GameMode::EASY, 1)) {
    return LobbyUtils::JoinGame(1, GameMode::EASY, game);
  }
  Message::Send(MsgType::LB_PLAY_GAME_FADE_OUT);
  // Copies the game into the closure, so that the delayed step does not depend on what the card
  // shows by then.
  const auto openModeList = [game] {
    LobbyUtils::OpenGameMode(game);
    WindowManager::Close(WindowId::LOBBY);
  };
  // Waits for as long as the cards are given to leave.
  DelayedCall(this, LobbyAniDef::GAME_FADE_OUT_DUR_SEC, {this, openModeList});
}

void UIGameRender::PlayFadeIn(float delay) {
  SetTouchable(false);
  groupHolder->SetVisible(true);
  // Touches come back only when the animation has ended, and only with a brief, so a placeholder
  // stays untouchable.
  aniIn->Play(1, delay, {this, [this] { SetTouchable(curBrief.has_value()); }});
}

// The face stays hidden afterwards until PlayFadeIn shows it again.
void UIGameRender::PlayFadeOut(float delay) {
  SetTouchable(false);
  // Only the face is hidden, since the list would close the gap that a hidden card leaves.
  aniOut->Play(1, delay, {this, [this] { groupHolder->SetVisible(false); }});
}

void UIGameRender::StopFade() {
  // Sets the touch state here directly, so that it does not depend on the callback of an animation
  // that is being stopped.
  SetTouchable(curBrief.has_value());
  aniOut->Stop();
  aniIn->Stop();
}

}  // namespace cabinet::UI::Lobby
