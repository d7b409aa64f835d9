/*
 * Brings the game up and takes it down. Init loads the packages, then the configuration and level,
 * then the effect objects that the configuration names, and opens the window last, so that it
 * finds the model filled. When the data cannot be used, Init stops before the effects and sends no
 * ENTER_GAME.
 */
#include "games/mazes/maze_dash/maze_dash_manager.h"

#include "core/asset_manager.h"
#include "core/message.h"
#include "games/mazes/maze_dash/rules/io_tool.h"
#include "games/mazes/maze_dash/rules/model_tool.h"
#include "games/mazes/maze_dash/view/asset_model.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::maze_dash {

void MazeDashManager::Init() {
  LoadUI();
  if (!LoadLevelData()) return;
  LoadEffects();
  AllLoaded();
}

void MazeDashManager::Dispose() {
  // A window that is still open could not go on without the model's snakes.
  WindowManager::Close(WindowId::MAZE_DASH);
  MazeDashModel::inst().Dispose();
  MazeDashAssetModel::inst().dicPrefabs.clear();
}

void MazeDashManager::LoadUI() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::MAZE_DASH);
}

bool MazeDashManager::LoadLevelData() {
  // The configuration comes first because IsPlayable checks the level against it.
  auto config = MazeDashIOTool::LoadConfigData();
  if (!config) return false;
  auto level = MazeDashIOTool::LoadLevelData(GameSltInfo::inst());
  if (!level || !level->IsPlayable(*config)) return false;

  MazeDashModel& model = MazeDashModel::inst();
  model.configData = std::move(*config);
  model.levelData = std::move(*level);
  model.Init();
  return true;
}

void MazeDashManager::LoadEffects() {
  // Objects are stored under their path, so a lookup must go through PathOf too and not use the
  // bare name.
  const auto load = [](std::string_view name) {
    const std::string path = MazeDashAssetModel::PathOf(name);
    MazeDashAssetModel::inst().dicPrefabs[path] = AssetManager::Load<engine::ObjectTemplate>(path);
  };
  load(MazeDashDefine::TRANSFER_EFFECT);
  for (const auto& [id, kind] : MazeDashModel::inst().configData.dicItemData) {
    // For a UITransition kind the same field names a transition and not an asset. With the
    // standard configuration, only "baoz" is loaded here.
    if (kind.disappearEffectType == EffectType::Partical) load(kind.disappearEffect);
  }
}

void MazeDashManager::AllLoaded() {
  WindowManager::Open(WindowId::MAZE_DASH);
  MazeDashModelTool(MazeDashModel::inst()).BackUpModel();
  Message::Send(MsgType::ENTER_GAME);
}

}  // namespace cabinet::maze_dash
