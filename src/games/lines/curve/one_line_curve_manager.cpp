/*
 * Starts and ends a curve game around the shared model. The level is parsed first, then the model
 * is built from it, and the window opens last because it shows that model.
 */
#include "games/lines/curve/one_line_curve_manager.h"

#include "core/message.h"
#include "games/lines/curve/rules/curve_model.h"
#include "progress/game_level_data_tool.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::curve {

void OneLineCurveManager::Init() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::ONE_LINE_CURVE);
  const auto text = GameLevelDataTool::ReadLevelText();
  auto level = text ? ParseCurveLevel(*text) : std::nullopt;
  if (!level) return;

  // Must precede the model's Init, which builds its shapes and end points from levelData.
  OneLineCurveModel::inst().levelData = std::move(*level);
  OneLineCurveModel::inst().Init();
  WindowManager::Open(WindowId::ONE_LINE_CURVE);
  Message::Send(MsgType::ENTER_GAME);
}

void OneLineCurveManager::Dispose() {
  // The window shows the model, and must not outlast its contents.
  WindowManager::Close(WindowId::ONE_LINE_CURVE);
  OneLineCurveModel::inst().Dispose();
}

}  // namespace cabinet::curve
