#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// Offers to write to the app's support.
class ContactUsWindow final : public WindowExtend {
 public:
  ContactUsWindow() { modal = true; }

 private:
  void OnInit() override;
  void OnContactUsClick();
};

}  // namespace cabinet
