/*
 * Joins the buttons of the screen to the board, and reports play to the monitor. Opening the
 * window makes the background and the holder, then wires the bar, so that undo, reset and tip go
 * to the holder and its answer decides what is counted. The end of a level comes the other way, as
 * a state change sent by the model.
 */
#include "games/shapes/folding/view/folding_blocks_game_window.h"

#include "UI/FoldingBlocks/UIFoldingBlocksGameFrame.h"
#include "core/global_assets.h"
#include "games/shapes/folding/view/folding_blocks_assets.h"
#include "games/shapes/folding/view/folding_blocks_game_holder.h"
#include "lobby/roulette/roulette_model.h"
#include "progress/game_play_monitor.h"
#include "ui/theme/common_game_bg_behaviour.h"

namespace cabinet::folding {
namespace {

constexpr float FINISH_DELAY = 1.25f;

}  // namespace

void FoldingBlocksGameWindow::OnInit() {
  using Self = FoldingBlocksGameWindow;
  GameWindow::OnInit();
  auto& model = FoldingBlocksGameModel::inst();
  // Opened without its loader, it has nothing to show.
  if (model.gameState() == GameState::READY || !GlobalAssets::inst()) return;

  _gameBg = GlobalAssets::inst()->gameBgPrefab->Instantiate();
  _gameBg->AddComponent<CommonGameBgBehaviour>();
  _holder = FoldingBlocksAssets::inst()
                ->gameHolder->Instantiate()
                ->AddComponent<FoldingBlocksGameHolder>();

  const auto& bottom = *Skin<UI::FoldingBlocks::UIFoldingBlocksGameFrame>()->frmBottom;
  bottom.btnHome->onClick.Add({this, &Self::OnHomeClick});
  bottom.btnReset->onClick.Add({this, &Self::OnResetClick});
  bottom.btnUndo->onClick.Add({this, &Self::OnUndoClick});
  bottom.comAdTips->calleeInvokeTip = {this, &Self::OnTipHandle};
  // The model is a singleton and outlives the window, so `OnDispose` has to take this listener off
  // again.
  model.AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, {this, &Self::OnGameStateChange});
  GamePlayMonitor::GameStart();
}

void FoldingBlocksGameWindow::OnDispose() {
  FoldingBlocksGameModel::inst().RemoveListeners(this);
  // Both handles are still empty when `OnInit` returned early.
  if (_gameBg) _gameBg->Dispose();
  if (_holder) _holder->GetObject()->Dispose();
  GameWindow::OnDispose();
}

void FoldingBlocksGameWindow::OnGameStateChange() {
  if (FoldingBlocksGameModel::inst().gameState() != GameState::COMPLETE) return;
  // Keeps the bar from being pressed while the finish is pending.
  ContentPane()->SetTouchable(false);
  GamePlayMonitor::CompleteGame(FINISH_DELAY);
}

void FoldingBlocksGameWindow::OnUndoClick() {
  if (_holder->GameUndo()) GamePlayMonitor::UndoOnce();
}

void FoldingBlocksGameWindow::OnResetClick() {
  // A press that left the board as it was adds no try and is not reported.
  if (!_holder->GameReset()) return;
  RouletteModel::inst().AddTry();
  ReportReset();
}

bool FoldingBlocksGameWindow::OnTipHandle() { return _holder->GameTip(); }

}  // namespace cabinet::folding
