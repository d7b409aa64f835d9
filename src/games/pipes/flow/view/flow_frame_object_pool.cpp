/*
 * Lends cell frames to boards and takes them back with their animations stopped and their parent
 * removed; a restart of the lobby disposes the stored ones.
 */
#include "games/pipes/flow/view/flow_frame_object_pool.h"

#include "UI/Flow/UIFlowGridFrame.h"
#include "UI/Flow/UIFlowLineFrame.h"
#include "platform/toolkit/image.h"
#include "progress/lobby_utils.h"

namespace cabinet::flow {
namespace {

using UI::Flow::UIFlowGridFrame;

// Hides the parts that a board switches on. A part that FlowBoard newly shows must be added here
// too, or it could turn up on a later board.
void Blank(UIFlowGridFrame* frame) {
  const std::initializer_list<tk::Widget*> parts{frame->frmLine,   frame->frmLineBg,
                                                 frame->frmLine2,  frame->frmLineBg2,
                                                 frame->imgBridge, frame->imgTip};
  for (tk::Widget* part : parts) part->SetVisible(false);
  frame->frmLine->StopTailEffects();
  frame->SetAlpha(1);
}

}  // namespace

FlowFrameObjectPool::FlowFrameObjectPool()
    : _gridFramePool([] { return UIFlowGridFrame::CreateInstance(); }, Blank) {
  LobbyUtils::OnRestart().Add({this, &FlowFrameObjectPool::Dispose});
}

void FlowFrameObjectPool::Store(UIFlowGridFrame* frame) {
  frame->tInit->Stop();
  frame->tComplete->Stop();
  frame->RemoveFromParent();
  _gridFramePool.Store(frame);
}

void FlowFrameObjectPool::Dispose() {
  for (UIFlowGridFrame* frame : _gridFramePool.GetAll()) frame->Dispose();
  // Without this the pool could hand out frames that are already disposed.
  _gridFramePool.Clear();
}

}  // namespace cabinet::flow
