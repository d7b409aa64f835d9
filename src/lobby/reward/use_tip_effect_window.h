#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// The flourish before a tip, during which no touch gets through.
class UseTipEffectWindow : public WindowExtend {
 public:
  /// `completeCallback` runs after the window has closed itself, and not when it is closed sooner.
  explicit UseTipEffectWindow(Action completeCallback);

 protected:
  void OnInit() override;

 private:
  void OnEffectComplete();

  Action _completeCallback;
};

}  // namespace cabinet
