#pragma once

#include "UI/Common/UIFinishEffectFrameBase.h"
#include "platform/engine/routine.h"

namespace cabinet::UI::Common {

/// The band of light that sweeps over a won board. Lay it over the board, at any size; it is unseen
/// until then, and takes no touches.
class UIFinishEffectFrame : public UIFinishEffectFrameBase {
 public:
  /// From the next frame on, sweeps over whatever the board draws inside its box. The transition is
  /// `tliuguang` unless another is given.
  void SweepOver(tk::Widget* board, tk::Transition* sweep = nullptr);
  /// Sweeps over the shape that `gpMask` has been given.
  void SweepShape();

 private:
  engine::Routine SweepOverPicture(Handle<tk::Widget> board, tk::Transition* sweep);
  void Sweep(tk::Widget* mask, tk::Transition* sweep);
};

}  // namespace cabinet::UI::Common
