#pragma once

#include "ui/window_extend.h"

namespace cabinet {
namespace tk {
class TextField;
}

/// Lists the lobby's games by the attribute that they train. It is as tall as that text needs.
class BrainTipWindow : public WindowExtend {
 public:
  BrainTipWindow() { modal = true; }

 protected:
  void OnInit() override;

 private:
  void RefreshBrainGames(tk::TextField& txtBrainGames);
};

}  // namespace cabinet
