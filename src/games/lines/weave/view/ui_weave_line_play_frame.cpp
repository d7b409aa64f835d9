/*
 * Turns touches into moves and redraws the figures when the model reports a change. A touch on a
 * segment of the active figure selects it, moving updates the snap point and the handle, and the
 * release either makes the move or springs the handle back. Changes go through the controller to
 * the model, whose events come back to the handlers here, so the figures are drawn from the
 * model's state and not from the touch. In a copy level all figures follow the drag together.
 */
#include "games/lines/weave/view/ui_weave_line_play_frame.h"

#include "UI/Common/UICommonGuideFrame.h"
#include "UI/Common/UIFinishEffectFrame.h"
#include "UI/WeaveLine/UIWeaveLineLineIntersectMark.h"
#include "UI/WeaveLine/UIWeaveLineTipArrow.h"
#include "core/sound_tool.h"
#include "games/lines/weave/view/figure_view.h"

namespace cabinet::UI::WeaveLine {

using namespace weave;
using Common::UICommonGuideFrame;

/// Seconds until the segments grow back after a reset, and from then until play goes on.
constexpr float RESET_TIME1 = 0.25f, RESET_TIME2 = 0.5f;
constexpr Vec2 FINGERTIP{25, 20};
/// Units a second.
constexpr float FINGER_SPEED = 500;

void UIWeaveLinePlayFrame::Init(WeaveLineController& controller) {
  _weaveLineController = &controller;
  _addPointSoundId = SoundTool::inst().LoadSound(WeaveLineDefine::SOUND_ADD_POINT, "mp3");
  // The view comes first, because Refresh and the handlers use the grid, the figures and the hint
  // that it creates.
  InitView();
  Refresh();
  InitControl();
}

void UIWeaveLinePlayFrame::OnDispose() {
  _modelWeaveLine.RemoveListeners(this);
  SoundTool::inst().UnloadSound(_addPointSoundId);
  UIWeaveLinePlayFrameBase::OnDispose();
}

void UIWeaveLinePlayFrame::InitView() {
  _grid = {Size()};
  for (int point = 0; point < WeaveLineDefine::POINT_COUNT; ++point) {
    AddChild(UIWeaveLinePoint::CreateInstance())->SetPosition(_grid.At(point));
  }
  _pointsAndLinesContainer = AddChild(New<tk::Component>());
  _pointsAndLinesContainer->SetSize(Size());
  for (int group = 0; group < _modelWeaveLine.GroupCount(); ++group) {
    _figures.push_back(
        _pointsAndLinesContainer->AddChild(New<FigureView>(_modelWeaveLine, group, _grid)));
  }
  _intersectMarkContainer = AddChild(New<tk::Component>());
  // Exactly one of the two hints is created, and the code that shows or hides a hint tells by
  // _frmGuide which one it has.
  if (_modelWeaveLine.IsGuideLevel()) {
    _frmGuide = AddChild(UICommonGuideFrame::CreateInstance());
  } else {
    _uiTipArrow = AddChild(UIWeaveLineTipArrow::CreateInstance());
  }
}

void UIWeaveLinePlayFrame::InitControl() {
  using enum WeaveLineEvent;
  using Frame = UIWeaveLinePlayFrame;
  onTouchBegin.Add({this, &Frame::OnTouchBegin});
  onTouchMove.Add({this, &Frame::OnTouchMove});
  onTouchEnd.Add({this, &Frame::OnTouchEnd});
  _modelWeaveLine.AddListener(ACTIVE_LINE_GROUP_CHANGE, {this, &Frame::Refresh});
  _modelWeaveLine.AddListener(LINE_SELECT_STATE_CHANGE, {this, &Frame::OnLineSelectStateChange});
  _modelWeaveLine.AddListener(ADD_LINE, {this, &Frame::OnAddLine});
  _modelWeaveLine.AddListener(UNDO, {this, &Frame::OnUndo});
  _modelWeaveLine.AddListener(RESET, {this, &Frame::OnReset});
  _modelWeaveLine.AddListener(TIP, {this, &Frame::OnReset});
  _modelWeaveLine.AddListener(COMPLETE, {this, &Frame::OnComplete});
}

FigureView& UIWeaveLinePlayFrame::ActiveFigure() const {
  return *_figures[_modelWeaveLine.activeLineGroup()];
}

std::span<FigureView* const> UIWeaveLinePlayFrame::MovingFigures() const {
  // In a copy level every figure moves. Otherwise the span has one element: with group 1 active,
  // it holds just _figures[1].
  if (_modelWeaveLine.IsCopy()) return _figures;
  return std::span(_figures).subspan(_modelWeaveLine.activeLineGroup(), 1);
}

void UIWeaveLinePlayFrame::OnTouchBegin(const tk::TouchEvent& touch) {
  const auto lineIndex = ActiveFigure().LineIndexOf(touch.target);
  if (!lineIndex) return;
  // Must come before the selection, since it hides the handle that SelectLine brings up.
  StopLineShakeEffect();
  _weaveLineController->SelectLine(*lineIndex);
  OnTouchMove(touch);
}

void UIWeaveLinePlayFrame::OnTouchMove(const tk::TouchEvent& touch) {
  if (!_modelWeaveLine.selectLineIndex()) return;
  const Vec2 finger = GlobalToLocal(touch.position);
  // Set before the figures are refreshed, because they read the snap point from the model and
  // prefer it to the finger.
  _weaveLineController->SetWaitFixedPoint(_grid.Snap(finger));
  for (FigureView* figure : MovingFigures()) figure->RefreshMovingLinesTransform(finger);
  RefreshLineIntersectMark();
}

void UIWeaveLinePlayFrame::OnTouchEnd(const tk::TouchEvent& touch) {
  const auto lineIndex = _modelWeaveLine.selectLineIndex();
  if (!lineIndex) return;
  // Point and group are read before the calls below clear the snap point and the selection. With
  // those gone, RefreshLineIntersectMark finds no crossings and hides its marks.
  const auto point = _modelWeaveLine.waitFixedPointIndex;
  const int group = _modelWeaveLine.activeLineGroup();
  _weaveLineController->SetWaitFixedPoint(std::nullopt);
  _weaveLineController->CancelSelectLine();
  RefreshLineIntersectMark();

  if (point && _modelWeaveLine.CanAddLine(group, *lineIndex, *point)) {
    StopLineShakeEffect();
    return _weaveLineController->AddLine(group, *lineIndex, *point);
  }
  _weaveLineController->AddLineFail();
  for (FigureView* figure : MovingFigures()) {
    figure->ShowLineShakeEffect(*lineIndex, GlobalToLocal(touch.position));
  }
}

void UIWeaveLinePlayFrame::RefreshLineIntersectMark() {
  const WeaveLineModel& model = _modelWeaveLine;
  std::vector<geo::Point> crossings;
  if (model.selectLineIndex() && model.waitFixedPointIndex) {
    model.CanAddLine(model.activeLineGroup(), *model.selectLineIndex(), *model.waitFixedPointIndex,
                     &crossings);
  }
  tk::Component& marks = *_intersectMarkContainer;
  // Marks are added when short and hidden when spare, but not removed. After three crossings, a
  // single one leaves three children: the first is shown and placed, i becomes 1, and the other
  // two are hidden.
  while (marks.ChildCount() < std::ssize(crossings)) {
    marks.AddChild(UIWeaveLineLineIntersectMark::CreateInstance());
  }
  for (std::size_t i = 0; tk::Widget * mark : marks.Children()) {
    mark->SetVisible(i < crossings.size());
    if (i < crossings.size()) mark->SetPosition(_grid.At(crossings[i++]));
  }
}

void UIWeaveLinePlayFrame::OnLineSelectStateChange(int lineIndex) {
  for (FigureView* figure : MovingFigures()) {
    // The event is the same for taking up and letting go, so the model's current selection decides
    // which it was.
    if (_modelWeaveLine.selectLineIndex()) {
      figure->RefreshSelectLine(lineIndex);
    } else {
      figure->RefreshUnselectLine(lineIndex);
    }
  }
}

void UIWeaveLinePlayFrame::OnAddLine() {
  Refresh();
  SoundTool::inst().PlaySound(_addPointSoundId);
}

void UIWeaveLinePlayFrame::OnUndo(const Payload& operation) {
  StopLineShakeEffect();
  // Redrawn before the lookup is used, so that the widgets match the model's list after the undo.
  // The dragged segment is the first deleted one, and it is back in its figure, so FindLine has a
  // result.
  Refresh();
  const auto undone = operation.As<WeaveLineOperationModel>();
  const Line restored = _modelWeaveLine.GetLine(undone.lstDeleteLine.front());
  const int lineIndex = *_modelWeaveLine.FindLine(undone.operationLineGroup, restored);
  for (FigureView* figure : MovingFigures()) figure->ShowLineShakeEffect(lineIndex, std::nullopt);
}

void UIWeaveLinePlayFrame::OnReset() {
  StopLineShakeEffect();
  RefreshAllLine();
  HideGuideOrTip();
  // A reset during an earlier one's effect must end that routine, or it would make the parent
  // touchable too soon.
  engine::StopRoutine(_resetEffect);
  _resetEffect = engine::StartRoutine(this, PlayResetEffect());
}

engine::Routine UIWeaveLinePlayFrame::PlayResetEffect() {
  // Touches stay off for both waits, 0.25 + 0.5 = 0.75 seconds, and the hint for a forced move
  // returns after that.
  Parent()->SetTouchable(false);
  for (FigureView* figure : _figures) figure->BeginResetEffect();
  co_await engine::WaitSeconds(RESET_TIME1);
  for (FigureView* figure : _figures) figure->GrowLines();
  co_await engine::WaitSeconds(RESET_TIME2);
  Parent()->SetTouchable(true);
  RefreshGuideOrTip();
}

void UIWeaveLinePlayFrame::OnComplete() {
  Parent()->SetTouchable(false);
  for (FigureView* figure : _figures) figure->ShowComplete();
  AddChild(frmFinish)->SweepOver(_pointsAndLinesContainer, frmFinish->tliuguang2);
}

void UIWeaveLinePlayFrame::Refresh() {
  RefreshAllLine();
  RefreshGuideOrTip();
}

void UIWeaveLinePlayFrame::RefreshAllLine() {
  for (FigureView* figure : _figures) figure->RefreshLines();
  // Adding the active figure again moves it in front of the others.
  _pointsAndLinesContainer->AddChild(&ActiveFigure());
}

void UIWeaveLinePlayFrame::StopLineShakeEffect() {
  for (FigureView* figure : _figures) figure->StopLineShakeEffect();
}

void UIWeaveLinePlayFrame::RefreshGuideOrTip() {
  const auto move = _modelWeaveLine.ForcedMove();
  if (!move) return HideGuideOrTip();

  // The hint runs from the middle of the segment to the point it should be dragged to. For the
  // hand, both ends shift by the same offset, so the distance holds: 250 units at 500 a second
  // take 0.5 seconds.
  const Vec2 from = _grid.At(move->line.Segment().PointAt(0.5)), to = _grid.At(move->point);
  if (_frmGuide) {
    _frmGuide->Demonstrate({.path = UICommonGuideFrame::Straight(from - FINGERTIP, to - FINGERTIP),
                            .before = 1,
                            .move = glm::distance(from, to) / FINGER_SPEED,
                            .after = 1});
  } else {
    lines::Stretch(*_uiTipArrow, from, to);
    _uiTipArrow->SetVisible(true);
    _uiTipArrow->tTip->Play(tk::Transition::FOREVER);
  }
}

void UIWeaveLinePlayFrame::HideGuideOrTip() {
  if (_frmGuide) return _frmGuide->Dismiss();
  _uiTipArrow->tTip->Stop();
  _uiTipArrow->SetVisible(false);
}

}  // namespace cabinet::UI::WeaveLine
