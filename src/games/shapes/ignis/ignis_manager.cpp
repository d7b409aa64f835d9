/*
 * Loads the ignis level into its singleton model in `Init`, and leaves the window and the
 * announcement to `AllLoaded`, a separate call that comes after.
 */
#include "games/shapes/ignis/ignis_manager.h"

#include "core/message.h"
#include "games/shapes/ignis/rules/ignis_model.h"
#include "progress/game_level_data_tool.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::ignis {

void IgnisManager::Init() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::IGNIS);
  const auto text = GameLevelDataTool::ReadLevelText();
  auto level = text ? ParseIgnisLevel(*text) : std::nullopt;
  // Without a level the model is left untouched, though the UI packages have been requested by
  // then.
  if (!level) return;

  IgnisModel::inst().levelData = std::move(*level);
  IgnisModel::inst().Init(false);
}

void IgnisManager::AllLoaded() {
  WindowManager::Open(WindowId::IGNIS);
  Message::Send(MsgType::ENTER_GAME);
}

void IgnisManager::Dispose() { IgnisModel::inst().Dispose(); }

}  // namespace cabinet::ignis
