/*
 * Shows the current theme on a controller, once when built and again at each signal that it may
 * have changed.
 */
#include "ui/theme/game_theme_controller_proxy.h"

#include "core/message.h"
#include "platform/base/enum_names.h"
#include "platform/toolkit/component.h"
#include "progress/char_model.h"

namespace cabinet {

GameThemeControllerProxy::GameThemeControllerProxy(const tk::Component& component)
    : _ctrlTheme(component.FindController("ctrlTheme")) {
  // No listener is added without a controller, which is why `ShowTheme` can use the pointer
  // untested.
  if (!_ctrlTheme) return;
  ShowTheme();
  const PayloadListener show{this, &GameThemeControllerProxy::ShowTheme};
  CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE, show);
  Message::AddListener(MsgType::THIRD_AD_IMPORT_LINK_UPDATE, show);
}

void GameThemeControllerProxy::ShowTheme() {
  // The page is chosen by the enumerator's name, so the two have to match.
  _ctrlTheme->SetPage(EnumName(CharModel::inst().gameTheme()));
}

}  // namespace cabinet
