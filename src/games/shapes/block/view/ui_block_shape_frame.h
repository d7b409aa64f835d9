#pragma once

#include "UI/Block/UIBlockShapeFrameBase.h"

namespace cabinet::UI::Block {

/// One shape. It takes touches only on its cells and, in the tray, on `imgTouchRange`, so that a
/// shape that lies within another's bounding grid can be picked up.
class UIBlockShapeFrame : public UIBlockShapeFrameBase {
 protected:
  tk::Widget* OnHitTest(Vec2 point) override {
    tk::Widget* hit = UIBlockShapeFrameBase::OnHitTest(point);
    return hit == this ? nullptr : hit;
  }
};

}  // namespace cabinet::UI::Block
