#pragma once

#include <optional>

#include "platform/toolkit/button.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/scroll_pane.h"
#include "ui/theme/game_theme_controller_proxy.h"

namespace cabinet {

/// A toolkit component that follows the player's theme. Every generated class derives from one.
template <class Base>
class ThemeAware : public Base {
 public:
  /// There from its construction out of a package until its disposal.
  std::optional<GameThemeControllerProxy> gameThemeControllerProxy;

 protected:
  void ConstructFromResource() override {
    Base::ConstructFromResource();
    gameThemeControllerProxy.emplace(*this);
  }

  void OnDispose() override {
    gameThemeControllerProxy.reset();
    Base::OnDispose();
  }
};

using ComponentExtend = ThemeAware<tk::Component>;
using ButtonExtend = ThemeAware<tk::Button>;
using LabelExtend = ThemeAware<tk::Label>;
using ComboBoxExtend = ThemeAware<tk::ComboBox>;
using ProgressBarExtend = ThemeAware<tk::ProgressBar>;
using ScrollBarExtend = ThemeAware<tk::ScrollBar>;
using SliderExtend = ThemeAware<tk::Slider>;

}  // namespace cabinet
