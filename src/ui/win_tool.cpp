/*
 * Stamps the package's name on each row of its window table and hands the row to the window
 * registry.
 */
#include "ui/win_tool.h"

#include "ui/window_manager.h"

namespace cabinet {

void WinTool::InitWindowPackage(void (*bindAll)(), std::string_view packageName,
                                std::initializer_list<WindowInfo> windowList) {
  if (bindAll) bindAll();
  for (WindowInfo info : windowList) {
    info.packageName = packageName;
    WindowManager::Register(std::move(info));
  }
}

}  // namespace cabinet
