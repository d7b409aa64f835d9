#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// The account dialog. No account service is connected, so its sign-in buttons do nothing.
class SignInWindow : public WindowExtend {
 public:
  SignInWindow() { modal = true; }
};

}  // namespace cabinet
