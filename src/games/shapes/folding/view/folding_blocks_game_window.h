#pragma once

#include "progress/play/game_window.h"

namespace cabinet::engine {
class SceneObject;
}

namespace cabinet::folding {

class FoldingBlocksGameHolder;

/// The bars of the folding-blocks screen. The board is in the scene behind them, and gets every
/// touch that they let through.
class FoldingBlocksGameWindow final : public GameWindow {
 public:
  FoldingBlocksGameWindow() { modal = false; }

 private:
  void OnInit() override;
  void OnDispose() override;

  void OnGameStateChange();
  void OnUndoClick();
  void OnResetClick();
  bool OnTipHandle();

  Handle<engine::SceneObject> _gameBg;
  Handle<FoldingBlocksGameHolder> _holder;
};

}  // namespace cabinet::folding
