/*
 * Plays a transition through a mask, either a snapshot of a board or a shape already in place, and
 * hides the frame when it ends.
 */
#include "progress/play/ui_finish_effect_frame.h"

namespace cabinet::UI::Common {

void UIFinishEffectFrame::SweepOver(tk::Widget* board, tk::Transition* sweep) {
  engine::StartRoutine(this, SweepOverPicture(board, sweep ? sweep : tliuguang));
}

void UIFinishEffectFrame::SweepShape() { Sweep(gpMask, tliuguang); }

engine::Routine UIFinishEffectFrame::SweepOverPicture(Handle<tk::Widget> board,
                                                      tk::Transition* sweep) {
  // The board may be disposed during the wait, so the handle is checked after it.
  co_await engine::NextFrame();
  if (!board || board->IsDisposed()) co_return;

  const Rect onStage = board->GlobalBox();
  // Both corners are converted, so that a difference in scale carries into the size.
  const Rect box = Rect::Between(GlobalToLocal(onStage.position), GlobalToLocal(onStage.Max()));
  imgMask->SetPosition(box.position);
  imgMask->SetSize(box.size);
  imgMask->SetPicture(board->Snapshot());
  Sweep(imgMask, sweep);
}

void UIFinishEffectFrame::Sweep(tk::Widget* mask, tk::Transition* sweep) {
  SetMask(mask);
  SetVisible(true);
  // A mask costs by its area for as long as it shows.
  sweep->Play({this, [this] { SetVisible(false); }});
}

}  // namespace cabinet::UI::Common
