#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// Base of the prize wheels. Whenever `RouletteModel` reports a draw, it plays the skin's
/// "rotate_star" and then the "rotate_over" of the slot won. Closing it on the way forfeits the
/// prize.
class WheelWindow : public WindowExtend {
 public:
  WheelWindow();

 protected:
  void OnInit() override;
  void OnDispose() override;

  virtual void OnSpinStart() {}
  /// The wheel has rested on the slot for a moment.
  virtual void OnPrize(int slot) = 0;

 private:
  void ShowSpin();
  void ShowStop(int slot);
};

}  // namespace cabinet
