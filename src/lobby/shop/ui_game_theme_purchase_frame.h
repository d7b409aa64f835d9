#pragma once

#include <vector>

#include "UI/Common/UIGameThemePurchaseFrameBase.h"
#include "core/game_theme.h"

namespace cabinet::UI::Common {

class UIGameThemePurchaseRender;

/// The themes on offer, with the one in use marked. A tap applies a theme at once.
class UIGameThemePurchaseFrame : public UIGameThemePurchaseFrameBase {
 public:
  /// Fills the list, and keeps it up to date.
  void Init();

 protected:
  void OnDispose() override;

 private:
  void RefreshGameThemeList();
  void RenderGameThemeList(int index, UIGameThemePurchaseRender* item);
  void OnGameThemeListClickItem(int index);

  std::vector<GameTheme> _lstGameTheme;
};

}  // namespace cabinet::UI::Common
