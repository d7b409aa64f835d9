#pragma once

#include <string>

#include "ui/dialogs/confirm_close.h"
#include "ui/window_extend.h"

namespace cabinet {

/// A message with one button. By default the callback, if any, runs however the player closes it.
class ConfirmWindow final : public WindowExtend {
 public:
  ConfirmWindow(std::string ubbContent, Action confirmCallback);

  ConfirmClose closeButton = ConfirmClose::CONFIRMS;

 private:
  void OnInit() override;
  void OnCloseBtnClick() override;
  void OnConfirmClick();

  std::string _ubbContent;
  Action _confirmCallback;
};

}  // namespace cabinet
