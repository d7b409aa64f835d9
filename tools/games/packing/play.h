#pragma once

#include "driver/driver.h"
#include "platform/toolkit/component.h"

namespace cabinet::packing {

/// Long enough for a screen to slide in, or for a guide to move on.
inline constexpr float SETTLE_SECONDS = 0.25f;

/// Drags a piece from the tray until the finger is at that point. On the way it shows that the
/// piece rests within its own slot.
inline void DragFromTray(Driver& driver, int index, const tk::Widget& piece, Vec2 finger) {
  const Rect slot = driver.Get<tk::Component>("frmNotPlacedPos").ChildAt(index)->GlobalBox();
  const Rect box = piece.GlobalBox();
  Require(slot.Contains(box.position) && slot.Contains(box.Max()), "piece {} overflows its slot",
          index);
  driver.Drag({slot.Center(), finger});
}

}  // namespace cabinet::packing
