/*
 * Takes the selected level from loading to an open window, for both games. The steps run as a
 * chain of callbacks: level data, then the model, then the UI package, then the window and the
 * `ENTER_GAME` message. The two constructors differ just in the model, package and window that
 * they hand to the shared base.
 */
#include "games/colourfill/fill_main.h"

#include "core/message.h"
#include "games/colourfill/color_fill/rules/color_fill_model.h"
#include "games/colourfill/fill_one_line/rules/fill_one_line_model.h"
#include "games/colourfill/rules/color_fill_load_tool.h"
#include "progress/game_slt_info.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::colorfill {

ColorFillMain::ColorFillMain()
    : FillMain(ColorFillModel::inst(), UIPackageName::COLOR_FILL, WindowId::COLORFILL_MAIN) {}

FillOneLineMain::FillOneLineMain()
    : FillMain(FillOneLineModel::inst(), UIPackageName::FILL_ONE_LINE, WindowId::FILL_ONE_LINE) {}

void FillMain::LoadData() {
  const GameSltInfo& selection = GameSltInfo::inst();
  ColorFillLoadTool::inst().LoadLevelData(
      selection.mode, selection.num, {this, &FillMain::OnLoadLevelDataCompleted}, selection.name);
}

void FillMain::OnLoadLevelDataCompleted(const LevelData* levelData) {
  // The last level's window must go before the points that it shows.
  WindowManager::Close(_window);
  _model.SetLevelData(levelData);
  LoadUI();
}

void FillMain::LoadUI() { UITool::LoadUIPackage(_package, {this, &FillMain::OnLoadComplete}); }

void FillMain::OnLoadComplete() {
  // The count is not reset, so with `PRELOAD_COUNT` at 1 each further load on the same object also
  // opens the window.
  if (++loadCount >= PRELOAD_COUNT) ShowMainWindow();
}

void FillMain::ShowMainWindow() {
  WindowManager::Open(_window);
  Message::Send(MsgType::ENTER_GAME);
}

}  // namespace cabinet::colorfill
