/*
 * Sets up a block puzzle from the player's selection and clears it when the game is left. The
 * model is filled before the window opens, so the window finds the board ready.
 */
#include "games/shapes/block/block_manager.h"

#include "core/message.h"
#include "games/shapes/block/rules/block_io_manager.h"
#include "games/shapes/block/rules/block_model.h"
#include "progress/game_slt_info.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::block {
namespace {

WindowId WindowFor(BlockLevelType type) {
  if (type == BlockLevelType::Triangle) return WindowId::BLOCK_TRIANGLE;
  return type == BlockLevelType::Hexes ? WindowId::BLOCK_HEXES : WindowId::BLOCK_RECT;
}

}  // namespace

void BlockManager::Init() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::BLOCK);
  const GameSltInfo& selection = GameSltInfo::inst();
  auto level = BlockIOManager::LoadLevelData(selection.name, selection.mode, selection.num);
  // Nothing has been changed in the model yet, so a failed load leaves the earlier puzzle's data
  // there.
  if (!level) return;

  BlockModel& model = BlockModel::inst();
  model.mode = selection.Level();
  model.level = selection.num;
  model.levelData = std::move(*level);
  // The model is shared between puzzles, so the shapes placed in the last one must be cleared.
  model.Init();
  WindowManager::Open(WindowFor(model.levelData.levelType));
  Message::Send(MsgType::ENTER_GAME);
}

void BlockManager::Dispose() { BlockModel::inst().Dispose(); }

}  // namespace cabinet::block
