#pragma once

#include <string>

#include "ui/window_extend.h"

namespace cabinet {

/// A question, with a button for each answer. `Game::ShowAskWindow` is the short way to it.
class AskWindow final : public WindowExtend {
 public:
  explicit AskWindow(std::string ubbContent);

  /// One of them is fired just before it closes. The frame's close button cancels.
  Event<> onConfirm, onCancel;

 private:
  void OnInit() override;
  void OnCloseBtnClick() override;
  void OnConfirmClick();

  std::string _ubbContent;
};

}  // namespace cabinet
