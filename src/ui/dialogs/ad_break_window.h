#pragma once

#include <string>

#include "ui/window_extend.h"

namespace cabinet {

/// A pause before an interstitial: it asks for the placement's ad after one second, and closes two
/// seconds later.
class AdBreakWindow final : public WindowExtend {
 public:
  explicit AdBreakWindow(std::string sceneName);

 private:
  void OnInit() override;
  void ShowAd();

  std::string _sceneName;
};

}  // namespace cabinet
