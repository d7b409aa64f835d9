/*
 * Lays the board out as a list of cell nodes and, on the first level, leads the player through
 * three taps with a hand. A tap sends the hand on to the next cell, and the end of the turn opens
 * that cell. The last tap, a win or disposal stops the guide. `_finger` is set only while the
 * guide runs, which lets StopGuide be called at any time.
 */
#include "games/pipes/plumber/view/ui_plumber_play_frame.h"

#include "UI/Common/UICommonGuideFrame.h"
#include "UI/Plumber/UIPipeNode.h"
#include "core/message.h"
#include "games/pipes/plumber/rules/plumber_model.h"
#include "platform/toolkit/list.h"
#include "platform/tween/tween.h"

namespace cabinet::UI::Plumber {
namespace {

using plumber::PlumberEvent;
using plumber::PlumberModel;

constexpr int FIRST_GUIDE_CELL = 11;
constexpr int GUIDE_STEPS = 3;
constexpr float FINGER_SECONDS = 0.5f;

// Steps 0, 1 and 2 put the hand at x 155, 275 and 395, on one line.
Vec2 FingerAt(int step) { return {155 + 120 * step, 280}; }

void OnItemRender(int index, UIPipeNode* node) { node->InitInfo(index); }

}  // namespace

void UIPlumberPlayFrame::InitInfo() {
  PlumberModel& board = PlumberModel::inst();
  if (board.mapLength == 0) return;
  lstMap->SetColumnCount(board.mapLength);
  lstMap->SetItemRenderer<UIPipeNode>(&OnItemRender);
  lstMap->SetItemCount(board.CellCount());
  lstMap->ResizeToFit();
  // Centred only after the list has been fitted to its items, since its size decides where the
  // centre lies.
  lstMap->SetCenter(Size() / 2.f);
  ctrlMapScale->SetPage(std::to_string(board.mapLength));

  // A first level from the editor may be too small for the guide.
  board.guideMode = board.mode == 1 && board.level == 1 && GuidePipe(GUIDE_STEPS - 1);
  if (board.guideMode) StartGuide();
}

void UIPlumberPlayFrame::RotateAllPipe() {
  for (int i = 0; i < lstMap->ItemCount(); ++i) lstMap->ChildAt<UIPipeNode>(i)->RotateAllPipe();
}

void UIPlumberPlayFrame::OnDispose() {
  // StopGuide still reaches into the list's cells, so it runs before the base class is disposed
  // of.
  StopGuide();
  UIPlumberPlayFrameBase::OnDispose();
}

tk::Widget* UIPlumberPlayFrame::GuidePipe(int step) const {
  // Step 2 is cell 13. InitInfo asks for that one, because a board that has it also has cells 11
  // and 12.
  return lstMap->ChildAt(FIRST_GUIDE_CELL + step);
}

void UIPlumberPlayFrame::StartGuide() {
  _finger = AddChild(Common::UICommonGuideFrame::CreateInstance());
  _finger->SetTouchable(false);
  _finger->SetPosition(FingerAt(0));
  _finger->tClick->Play(tk::Transition::FOREVER);

  for (int step = 0; step < GUIDE_STEPS; ++step) {
    GuidePipe(step)->onClick.Add({this, [this, step] { OnGuidePipeClick(step); }});
  }
  AllowOnly(0);
  Message::AddListener(MsgType::PIPE_UI_ROTATE_OVER, {this, &UIPlumberPlayFrame::OnPipeRotateOver});
  PlumberModel::inst().AddListener(PlumberEvent::ACCESS_ALL_ANSWER,
                                   {this, &UIPlumberPlayFrame::StopGuide});
}

void UIPlumberPlayFrame::ResetGuide() {
  KillTween(_fingerMove);
  _finger->SetPosition(FingerAt(0));
  AllowOnly(0);
  // Pipes may still be turning back. When one comes to rest, step 0 is opened again, and not a
  // step noted before the reset.
  _nextStep = 0;
}

void UIPlumberPlayFrame::StopGuide() {
  if (!_finger) return;
  // The handle is emptied first, so a further call returns at once.
  std::exchange(_finger, nullptr)->Dispose();
  PlumberModel::inst().guideMode = false;
  PlumberModel::inst().RemoveListeners(this);
  Message::RemoveListeners(this);
  for (int step = 0; step < GUIDE_STEPS; ++step) {
    GuidePipe(step)->onClick.RemoveOwner(this);
    GuidePipe(step)->SetTouchable(true);
  }
}

void UIPlumberPlayFrame::OnGuidePipeClick(int step) {
  // The tap may have won the level, and so ended the guide, before it got here.
  if (!_finger || step == GUIDE_STEPS - 1) return StopGuide();
  _nextStep = step + 1;
  // Otherwise a move still under way would pull the hand to the earlier cell.
  KillTween(_fingerMove);
  _fingerMove = _finger->TweenMove(FingerAt(step + 1), FINGER_SECONDS);
}

void UIPlumberPlayFrame::OnPipeRotateOver() {
  // Taking the step empties it: a tap on step 0 notes 1, the first rest opens 1, and later rests
  // do nothing until the next tap.
  if (const auto step = std::exchange(_nextStep, std::nullopt)) AllowOnly(*step);
}

void UIPlumberPlayFrame::AllowOnly(int step) {
  // Only the guide's own cells are changed; the rest of the board keeps its state.
  for (int other = 0; other < GUIDE_STEPS; ++other) GuidePipe(other)->SetTouchable(other == step);
}

}  // namespace cabinet::UI::Plumber
