#pragma once

#include "UI/Flow/UIFlowLineFrameBase.h"

namespace cabinet::flow {

/// The pages of `ctrlLineType`.
enum class FlowLineType {
  None,
  RectBg,
  RectInit,
  RectHead,
  RectBody,
  RectTail,
  RectBridge,
  HexesBg,
  HexesInit,
  HexesHead,
  HexesBody,
  HexesTail,
  Select,
  LinkComplete
};

}  // namespace cabinet::flow

namespace cabinet::UI::Flow {

/// One piece in one colour. Page n of `ctrlColor` paints it with the palette's "flow" + n.
class UIFlowLineFrame : public UIFlowLineFrameBase {
 public:
  void Show(flow::FlowLineType type, int color);
  /// Points the two half-strokes, in degrees clockwise from the top.
  void RotateLine(float rotation, float line2Rotation);
  /// Ends the swelling of a loose end under the finger.
  void StopTailEffects();

 protected:
  void ConstructFromResource() override;

 private:
  void Paint();
};

}  // namespace cabinet::UI::Flow
