#pragma once

#include <memory>
#include <string>

#include "platform/base/delegate.h"
#include "platform/base/singleton.h"
#include "platform/toolkit/markup.h"

namespace cabinet::tk {

/// What the app chooses for all of the toolkit.
struct Config : Singleton<Config> {
  /// The resource path of the sound that buttons make; none when empty.
  std::string buttonSound;
  /// Switches the sounds of buttons and transitions.
  bool soundEnabled = true;
  /// Plays a sound by its resource path.
  Delegate<void(const std::string&)> playSound;

  bool bringWindowToFrontOnClick = true;
  /// The address of the component that `Root::ShowModalWait` shows.
  std::string modalWaitPane;
  std::unique_ptr<MarkupParser> markupParser = std::make_unique<MarkupParser>();

  void PlaySound(const std::string& path) const {
    if (soundEnabled && !path.empty()) playSound(path);
  }
};

}  // namespace cabinet::tk
