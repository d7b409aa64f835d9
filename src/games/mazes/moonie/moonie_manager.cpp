/*
 * Loads what the maze window needs into the shared MoonieModel and then opens the window. Init
 * goes through the UI package, the colours and the level in that order, and opens the window only
 * when the last two succeed.
 */
#include "games/mazes/moonie/moonie_manager.h"

#include "core/asset_manager.h"
#include "core/message.h"
#include "games/mazes/moonie/rules/moonie_model.h"
#include "progress/game_level_data_tool.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::moonie {

void MoonieManager::Init() {
  UITool::LoadUIPackage(UIPackageName::MOONIE);
  if (LoadColorData() && LoadLevelData()) ShowMainWindow();
  LoadSound();
}

bool MoonieManager::LoadColorData() {
  std::vector<Color>& table = MoonieModel::inst().allColorLattice;
  const auto text = AssetManager::LoadText("bundle/Moonie/AllColor");
  // Without a text, the table left by an earlier entry will do. A text that fails to parse stops
  // the entry even if such a table exists.
  if (!text) return !table.empty();
  auto colors = ParseColorTable(*text);
  if (colors) table = std::move(*colors);
  // Moving the table out leaves the optional engaged, so this still tells whether parsing worked.
  return colors.has_value();
}

bool MoonieManager::LoadLevelData() {
  const auto text = GameLevelDataTool::ReadLevelText();
  auto level = text ? MoonieLevelData::FromJson(*text) : std::nullopt;
  if (level) MoonieModel::inst().levelData = std::move(*level);
  return level.has_value();
}

void MoonieManager::ShowMainWindow() {
  if (WindowManager::IsOpened(WindowId::MOONIE)) WindowManager::Close(WindowId::MOONIE);
  WindowManager::Open(WindowId::MOONIE);
  Message::Send(MsgType::ENTER_GAME);
}

void MoonieManager::LoadSound() {
  SoundClip& clip = MoonieModel::inst().cilMove;
  if (!clip) clip = AssetManager::Load<host::AudioClip>("Sound/Moonie/move");
}

}  // namespace cabinet::moonie
