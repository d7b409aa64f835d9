#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// Offers the stage that the player left unfinished.
class ContinueGameWindow : public WindowExtend {
 public:
  ContinueGameWindow() { modal = true; }

 protected:
  void OnInit() override;

 private:
  void OnOkClick();
};

}  // namespace cabinet
