/*
 * Asks for two UI packages and opens the editor window once the second has loaded. The first has
 * no callback and isn't counted, so a single completion reaches PRELOAD_COUNT.
 */
#include "games/colourfill/color_fill/editor/color_fill_editor.h"

#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::colorfill {

void ColorFillEditor::OnStart() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::COLOR_FILL, {this, &ColorFillEditor::OnLoadComplete});
}

void ColorFillEditor::OnLoadComplete() {
  if (++loadCount >= PRELOAD_COUNT) ShowMainWindow();
}

void ColorFillEditor::ShowMainWindow() { WindowManager::Open(WindowId::COLORFILL_EDIT); }

}  // namespace cabinet::colorfill
