#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/payload.h"
#include "ui/window_id.h"

namespace cabinet {
namespace tk {
class Component;
}

class WindowExtend;

/// The arguments for a window's constructor.
using WindowValues = std::vector<Payload>;

/// What stands behind a `WindowId`. Made by `WinTool::Window`.
struct WindowInfo {
  WindowId windowId;
  std::string packageName;
  std::type_index windowType;
  /// Gives null when the values are not the constructor's arguments.
  WindowExtend* (*createWindow)(const WindowValues&);
  tk::Component* (*createSkin)();
  /// Values with which tools can open the window.
  std::function<WindowValues()> sampleValues;
  /// Whether several may be open at once.
  bool multiOpen = false;
};

}  // namespace cabinet
