#include "progress/select/ui_stage_render.h"

#include <algorithm>

#include "core/time_manager.h"
#include "platform/toolkit/root.h"
#include "platform/toolkit/window.h"
#include "progress/lobby_utils.h"
#include "progress/stage_model.h"

namespace cabinet::UI::Lobby {
namespace {

constexpr int MILESTONE_STEP = 10;
/// Long enough to see the button come back up.
constexpr float JOIN_DELAY = 0.1f;

/// Whether a dialog has opened over the widget's window, which would be left behind the game.
bool IsUnderADialog(const tk::Widget& widget) {
  const tk::Widget* window = &widget;
  while (window && !dynamic_cast<const tk::Window*>(window)) window = window->Parent();
  const std::vector<tk::Window*> windows = tk::Root::inst().Windows();
  const auto at = std::ranges::find(windows, window);
  return at != windows.end() &&
         std::ranges::any_of(std::next(at), windows.end(), &tk::Window::modal);
}

}  // namespace

void UIStageRender::ConstructFromResource() {
  UIStageRenderBase::ConstructFromResource();
  onClick.Add({this, &UIStageRender::OnStageClick});
}

void UIStageRender::InitStage(GameMode mode, int stage) {
  _mode = mode;
  _stage = stage;
  lblStage->SetText(std::to_string(stage));

  const GameName game = GameSltInfo::inst().name;
  const bool isAvailable = LobbyUtils::IsStageAvailable(game, mode, stage);
  SetTouchable(isAvailable);
  if (!isAvailable) {
    ctrlState->SetPage(stage % MILESTONE_STEP == 0 ? "MILESTONE" : "LOCKED");
    ctrlColor->SetPage("LOCKED");
  } else if (StageModel::inst().HasPassed(game, mode, stage)) {
    ctrlState->SetPage("PASSED");
    ctrlColor->SetIndex(static_cast<int>(game));
  } else {
    ctrlState->SetPage("OPEN");
    ctrlColor->SetPage("OPEN");
  }
}

void UIStageRender::OnStageClick() {
  if (_mode != GameSltInfo::inst().mode) return;
  TimeManager::Add(JOIN_DELAY, {this, &UIStageRender::Join}, false);
}

void UIStageRender::Join() {
  // Joining closes the stage list, as does leaving it meanwhile. A dialog that a quick second tap
  // opened meanwhile takes the place of the tap on the stage.
  if (!IsDisposed() && !IsUnderADialog(*this)) LobbyUtils::JoinGame(_stage, _mode);
}

}  // namespace cabinet::UI::Lobby
