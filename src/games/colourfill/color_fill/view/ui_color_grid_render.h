#pragma once

#include "UI/ColorFill/UIColorGridRenderBase.h"
#include "games/colourfill/rules/point_struct.h"

namespace cabinet::UI::ColorFill {

/// A colour-fill cell, in play and in the editor.
class UIColorGridRender : public UIColorGridRenderBase {
 public:
  /// Shows the point's piece, turned to join its neighbours.
  void ShowPiece(const colorfill::PointStruct& point, IVec2 boardSize, bool isBlocked = false);
  /// Shows a key, a lock or an arrow by the name of its art; nothing for no name.
  void ShowState(std::string_view sprite);
  /// Turns the arrow that is shown. The straight ones are one picture, which points down.
  void SetArrowRotate(colorfill::ArrowType type);
  /// Shows a frame of a blink.
  void ShowEffect(std::string_view sprite);

 private:
  void SetColorRotation(float angle);
  void SetColorScale(float scaleY);
};

}  // namespace cabinet::UI::ColorFill
