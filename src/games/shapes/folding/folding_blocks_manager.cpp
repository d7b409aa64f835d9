/*
 * Starts the game in a fixed order: the UI packages, the level into the shared model, the board's
 * assets, and last the window and the message that the game is entered. Dispose empties the model
 * again.
 */
#include "games/shapes/folding/folding_blocks_manager.h"

#include "core/message.h"
#include "games/shapes/folding/rules/folding_blocks_game_model.h"
#include "games/shapes/folding/view/folding_blocks_assets.h"
#include "progress/game_level_data_tool.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::folding {

void FoldingBlocksManager::Init() {
  LoadUI();
  // The window opens only when both have succeeded, since the board's view reads the model and the
  // assets while it is built.
  if (LoadLevelData() && FoldingBlocksAssets::LoadAssets()) AllLoaded();
}

void FoldingBlocksManager::LoadUI() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::FOLDING_BLOCKS);
}

bool FoldingBlocksManager::LoadLevelData() {
  const auto text = GameLevelDataTool::ReadLevelText();
  auto level = text ? ParseFoldingBlocksLevel(*text) : std::nullopt;
  if (!level) return false;
  FoldingBlocksGameModel::inst().Init(std::move(*level));
  return true;
}

void FoldingBlocksManager::AllLoaded() {
  WindowManager::Open(WindowId::FOLDING_BLOCKS_GAME);
  Message::Send(MsgType::ENTER_GAME);
}

void FoldingBlocksManager::Dispose() { FoldingBlocksGameModel::inst().Dispose(); }

}  // namespace cabinet::folding
