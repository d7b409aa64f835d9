#pragma once

#include "UI/Common/UILoginBarBase.h"
#include "ui/window_manager.h"

namespace cabinet::UI::Common {

/// The settings' row for signing in.
class UILoginBar final : public UILoginBarBase {
 private:
  void ConstructFromResource() override {
    UILoginBarBase::ConstructFromResource();
    onClick.Add([] { WindowManager::Open(WindowId::SIGN_IN); });
  }
};

}  // namespace cabinet::UI::Common
