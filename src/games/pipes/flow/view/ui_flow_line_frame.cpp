/*
 * Shows one line piece by choosing controller pages for its shape and colour, and repaints its
 * parts whenever the colour page changes.
 */
#include "games/pipes/flow/view/ui_flow_line_frame.h"

#include "platform/toolkit/graph.h"
#include "platform/toolkit/image.h"

namespace cabinet::UI::Flow {

void UIFlowLineFrame::ConstructFromResource() {
  UIFlowLineFrameBase::ConstructFromResource();
  ctrlColor->onChanged.Add({this, &UIFlowLineFrame::Paint});
  // The listener hears only later changes, so the page that the piece starts with is painted here.
  Paint();
}

void UIFlowLineFrame::Show(flow::FlowLineType type, int color) {
  ctrlLineType->SetIndex(static_cast<int>(type));
  ctrlColor->SetIndex(color);
  SetVisible(true);
}

void UIFlowLineFrame::RotateLine(float rotation, float line2Rotation) {
  imgLine1->SetRotation(rotation);
  imgLine2->SetRotation(line2Rotation);
}

void UIFlowLineFrame::StopTailEffects() {
  tTailTouchBegin->Stop();
  tTailTouchEnd->Stop();
  imgCircle->SetScale(1);
}

void UIFlowLineFrame::Paint() {
  const gfx::Paint paint = ("flow" + ctrlColor->Page()).c_str();
  for (tk::Graph* shape : {imgBg, imgLine1, imgLine2, imgSpan, imgCircle, imgHalo}) {
    shape->SetFill(paint);
  }
  // This part is tinted with SetColor, not filled like the shapes above, so it stays out of the
  // loop.
  imgLineBg->SetColor(paint);
}

}  // namespace cabinet::UI::Flow
