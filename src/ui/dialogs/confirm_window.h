#pragma once

#include <string>

#include "ui/window_extend.h"

namespace cabinet {

/// A message with one button. The callback, if any, runs however the player closes it.
class ConfirmWindow final : public WindowExtend {
 public:
  ConfirmWindow(std::string ubbContent, Action confirmCallback);

 private:
  void OnInit() override;
  void OnCloseBtnClick() override;

  std::string _ubbContent;
  Action _confirmCallback;
};

}  // namespace cabinet
