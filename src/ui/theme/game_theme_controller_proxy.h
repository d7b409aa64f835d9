#pragma once

#include "platform/base/handle.h"

namespace cabinet {
namespace tk {
class Component;
class Controller;
}  // namespace tk

/// For as long as it lives, keeps a component's controller "ctrlTheme" on the page of the player's
/// theme. A component without that controller costs nothing.
class GameThemeControllerProxy : public Tracked {
 public:
  explicit GameThemeControllerProxy(const tk::Component& component);
  GameThemeControllerProxy(const GameThemeControllerProxy&) = delete;

 private:
  void ShowTheme();

  tk::Controller* _ctrlTheme;
};

}  // namespace cabinet
