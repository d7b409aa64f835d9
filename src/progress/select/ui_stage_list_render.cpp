/*
 * Fills the grid with the stages open to the player and offers the rest through a button. ShowMode
 * and the unlock dialogs both end in RefreshView, which reads the counts anew from LobbyModel.
 */
#include "progress/select/ui_stage_list_render.h"

#include "UI/Lobby/UIStageRender.h"
#include "progress/lobby_model.h"
#include "ui/window_manager.h"

namespace cabinet::UI::Lobby {
namespace {

constexpr float STAGE_STEP = 0.02f;

bool IsOnTrial(GameName game) {
  return LobbyModel::inst().GetUnlockState(game) != UnlockState::UNLOCK;
}

}  // namespace

void UIStageListRender::ConstructFromResource() {
  UIStageListRenderBase::ConstructFromResource();
  btnUnlock->onClick.Add({this, &UIStageListRender::OnUnlockClick});
  lstStage->SetItemRenderer<UIStageRender>({this, [this](int index, UIStageRender* button) {
                                              button->InitStage(_mode, index + 1);
                                              // Tiles start one after another: index 9, which is
                                              // stage 10, gets a delay of 0.18.
                                              button->t3->Play(1, index * STAGE_STEP);
                                            }});
}

void UIStageListRender::ShowMode(GameMode mode) {
  _mode = mode;
  RefreshView();
}

void UIStageListRender::RefreshView() {
  auto& lobby = LobbyModel::inst();
  const GameName game = GameSltInfo::inst().name;
  // While the game itself is locked, the fixed trial count applies in place of the mode's own
  // unlock count.
  const int count = IsOnTrial(game) ? GameUnlockDefine::GAME_FREE_UNLOCK_LEVEL_COUNT
                                    : lobby.GetUnlockCount(game, _mode);
  lstStage->SetItemCount(count);
  ctrlShowUnlock->SetIndex(count < lobby.GetLevelInfo(_mode, game).stageNum ? 1 : 0);
}

void UIStageListRender::OnUnlockClick() {
  const GameName game = GameSltInfo::inst().name;
  const Action refresh(this, &UIStageListRender::RefreshView);
  // The game has to be unlocked first; the mode's dialog comes up only after that.
  if (IsOnTrial(game)) {
    WindowManager::Open(WindowId::GAME_UNLOCK, game, refresh, Action());
  } else {
    WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, game, _mode, refresh, Action());
  }
}

}  // namespace cabinet::UI::Lobby
