#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// Lists the languages by their own names. Choosing another one restarts the app in it.
class LangueWindow final : public WindowExtend {
 public:
  LangueWindow() { modal = true; }

 private:
  void OnInit() override;
  void OnLangueClick(int index);
};

}  // namespace cabinet
