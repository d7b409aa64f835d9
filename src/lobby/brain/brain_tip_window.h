#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// Lists the lobby's games by the attribute that they train. It is as tall as that text needs.
class BrainTipWindow : public WindowExtend {
 public:
  BrainTipWindow() { modal = true; }

 protected:
  void OnInit() override;
};

}  // namespace cabinet
