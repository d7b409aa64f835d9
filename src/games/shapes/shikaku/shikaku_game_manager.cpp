/*
 * Fills the shared shikaku model with the shape table and one level, then opens the play window
 * and announces the game. The table is read only while the model holds none, and it must come
 * first because a level is parsed against the number of shapes. A failure at either step returns
 * before the window opens.
 */
#include "games/shapes/shikaku/shikaku_game_manager.h"

#include "core/asset_manager.h"
#include "core/message.h"
#include "games/shapes/shikaku/rules/shikaku_define.h"
#include "games/shapes/shikaku/rules/shikaku_game_model.h"
#include "progress/game_level_data_tool.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::shikaku {

void ShikakuGameManager::Init() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::SHIKAKU);
  ShikakuGameModel& model = ShikakuGameModel::inst();
  if (model.lstShapeData.empty() && !LoadShapeData()) return;

  const int shapeCount = static_cast<int>(model.lstShapeData.size());
  const auto text = GameLevelDataTool::ReadLevelText();
  auto level = text ? ParseShikakuLevel(*text, shapeCount) : std::nullopt;
  if (!level) return;

  // The parsed level is moved in only once it exists, so a failed load leaves the model's earlier
  // level data as it was.
  model.levelData = std::move(*level);
  model.Init();
  WindowManager::Open(WindowId::SHIKAKU_GAME);
  Message::Send(MsgType::ENTER_GAME);
}

bool ShikakuGameManager::LoadShapeData() {
  const auto text = AssetManager::LoadText(ShikakuDefine::SHAPE_DATA);
  auto shapes = text ? ParseShikakuShapes(*text) : std::nullopt;
  if (shapes) ShikakuGameModel::inst().lstShapeData = std::move(*shapes);
  return shapes.has_value();
}

void ShikakuGameManager::Dispose() {
  ShikakuGameModel::inst().Dispose();
  ShikakuGameModel::inst().levelData = {};
}

}  // namespace cabinet::shikaku
