/*
 * Mirrors one pipe on the screen. AddTo picks the component and binds the pipe, whose events then
 * drive the colour page and the turn. The model has its new angle at once, the view catches up
 * with a tween, and the end of that tween is reported back through the pipe.
 */
#include "games/pipes/plumber/view/pipe_view.h"

#include <cmath>

#include "core/game_path.h"
#include "platform/tween/tween.h"

namespace cabinet::plumber {
namespace {

constexpr float SPIN_SECONDS = 0.25f;

std::string_view ComponentName(PipeType type) {
  switch (type) {
    case PipeType::KNEED: return PipeName::KNEED_PIPE;
    case PipeType::TMODE: return PipeName::TMODE_PIPE;
    case PipeType::START: return PipeName::START_PIPE;
    case PipeType::END: return PipeName::END_PIPE;
    default: return PipeName::STRAIGHT_PIPE;
  }
}

}  // namespace

PipeView* PipeView::AddTo(tk::Component& cell, PipePtr pipe) {
  const std::string url = GamePath::GetUiResUrl("Plumber", ComponentName(pipe->pipeType));
  PipeView* view = cell.AddChild(tk::Create<PipeView>(url));
  view->SetSize(cell.Size());
  view->SetTouchable(false);
  view->BindPipe(std::move(pipe));
  return view;
}

bool PipeView::IsTurning() const { return IsPlaying(_turn); }

// This tween is not kept in `_turn`, so IsTurning does not see it and no rest event follows.
void PipeView::Spin() { TweenRotate(Rotation() + 360, SPIN_SECONDS); }

void PipeView::OnDispose() {
  // The pipe holds callbacks into this view, which must go before the view does.
  _pipeModel->RemoveListeners(this);
  Component::OnDispose();
}

void PipeView::BindPipe(PipePtr pipe) {
  _pipeModel = std::move(pipe);
  _pipeModel->AddListener(PlumberEvent::PIPE_COLOR_CHANGE, {this, &PipeView::OnColorChange});
  _pipeModel->AddListener(PlumberEvent::PIPE_ROTATE, {this, &PipeView::RotatePipeUI});
  // Events tell only of changes, so the present angle and colour are taken over here, without a
  // tween.
  SetRotation(_pipeModel->Rotation());
  OnColorChange();
}

void PipeView::OnColorChange() {
  if (tk::Controller* ctrlColor = FindController("ctrlColor")) {
    ctrlColor->SetIndex(_pipeModel->GetColorIndex());
  }
}

// A turn that is under way is replaced by one from wherever the view has got to.
void PipeView::RotatePipeUI() {
  // Adding 720 keeps the dividend positive, so the view turns forward: from 270 to 0 gives 450,
  // and so 90.
  const float angle = std::fmod(_pipeModel->Rotation() - Rotation() + 720, 360.f);
  // With a tween still running, its target is out of date and has to be replaced even when no
  // angle is left.
  if (angle == 0 && !IsTurning()) return;
  KillTween(_turn);
  _turn = TweenRotate(Rotation() + angle, angle / 90 * PlumberDefine::ROTATE_DURATION)
              ->SetEase(Ease::LINEAR)
              ->OnComplete({this, &PipeView::OnRotateComplete});
}

void PipeView::OnRotateComplete() {
  // Taking the model's angle drops rounding errors and any whole circle the tween has added.
  SetRotation(_pipeModel->Rotation());
  _pipeModel->SendEvent(PlumberEvent::ONE_PIPE_ROTATE_OVER);
}

}  // namespace cabinet::plumber
