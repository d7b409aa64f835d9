/*
 * Draws one of the model's figures with pooled line and point widgets, and animates its drag,
 * shake, reset and win. RefreshLines rebuilds it so that line widget i stands for segment i, which
 * the index-based methods rely on. Selecting a segment hides its widget and shows the handle: a
 * point joined by two lines to the ends kept in _draggedLine. Spring-back and shake form one
 * sequence that holds a line widget, so the play frame stops it before a legal move, an undo or a
 * reset redraws the figure.
 */
#include "games/lines/weave/view/figure_view.h"

#include <algorithm>

#include "core/asset_manager.h"
#include "games/lines/weave/view/line_shake_animator_controller.h"
#include "platform/base/random.h"
#include "platform/engine/object_template.h"
#include "platform/engine/renderer.h"
#include "platform/toolkit/object_view.h"
#include "platform/tween/sequence.h"

namespace cabinet::weave {

using enum WeaveLinePointState;

/// A segment is so much shorter than the distance of its ends.
constexpr float LINE_HEIGHT_ADJUST = 30;
/// Units a second.
constexpr float SPRING_SPEED = 3000;
constexpr char SHAKE_STATE[] = "LineShake";

// The handle's point and two lines come from the pools and are not stored back, so RefreshLines
// can't hand them to a segment. Containers, pools and handle are initialised in that order because
// each needs the one before.
FigureView::FigureView(const WeaveLineModel& model, int group, GridLayout grid)
    : _model(model),
      _group(group),
      _grid(grid),
      _linesContainer(AddChild(New<tk::Component>())),
      _pointContainer(AddChild(New<tk::Component>())),
      _uiLinePool([this] { return _linesContainer->AddChild(UIWeaveLineLine::CreateInstance()); }),
      _uiPointPool(
          [this] { return _pointContainer->AddChild(UIWeaveLinePoint::CreateInstance()); }),
      _movingPoint(_uiPointPool.Get()),
      _movingLine1(_uiLinePool.Get()),
      _movingLine2(_uiLinePool.Get()) {
  ShowHandle(false);
  LoadShakeEffect();
}

bool FigureView::IsMirror() const { return _model.IsCopy() && _group != _model.activeLineGroup(); }

int FigureView::Page() const {
  return ColorPage(_model.lstColor[_group], _group == _model.activeLineGroup());
}

void FigureView::RefreshLines() {
  for (const auto& [index, point] : std::exchange(_lstShowUIPoint, {})) {
    point->SetVisible(false);
    _uiPointPool.Store(point);
  }
  for (UIWeaveLineLine* line : std::exchange(_lstShowUILine, {})) {
    line->SetVisible(false);
    _uiLinePool.Store(line);
  }
  for (int i = 0; i < std::ssize(_model.lstShowLine[_group]); ++i) {
    _lstShowUILine.push_back(TakeLine());
    RefreshUnselectLine(i);
  }
}

UIWeaveLineLine* FigureView::TakeLine() {
  // The pool hands a line back as the last effect left it.
  UIWeaveLineLine* line = _uiLinePool.Get();
  line->tReset->Stop();
  line->imgLine->SetScale(1);
  line->SetAlpha(1);
  return line;
}

std::optional<int> FigureView::LineIndexOf(tk::Widget* widget) const {
  const auto found = std::ranges::find(_lstShowUILine, lines::Enclosing<UIWeaveLineLine>(widget));
  if (found == _lstShowUILine.end()) return std::nullopt;
  return static_cast<int>(found - _lstShowUILine.begin());
}

void FigureView::ShowEnds(Line line, WeaveLinePointState state) {
  for (int end : {line.first, line.second}) {
    // Segments that meet share a widget, since the map has one slot per grid point: 3 to 7 and 7
    // to 12 have four ends but take three points. A new slot is null until the pool fills it.
    UIWeaveLinePoint*& point = _lstShowUIPoint[end];
    if (!point) point = _uiPointPool.Get();
    point->SetPosition(_grid.At(end));
    point->SetVisible(true);
    point->ctrlColor->SetIndex(Page());
    SetState(*point, state);
  }
}

// Also undoes RefreshSelectLine after a drag, but leaves the handle shown, because a refused drop
// still has to spring it back. PlayShake or StopLineShakeEffect hides it later.
void FigureView::RefreshUnselectLine(int lineIndex) {
  const Line line = _model.LineAt(_group, lineIndex);
  ShowEnds(line, FIXED_POINT);
  UIWeaveLineLine& shown = *_lstShowUILine[lineIndex];
  shown.SetVisible(true);
  shown.ctrlColor->SetIndex(Page());
  LayBetween(shown, _grid.At(line.first), _grid.At(line.second), LINE_HEIGHT_ADJUST);
}

void FigureView::RefreshSelectLine(int lineIndex) {
  _draggedLine = _model.LineAt(_group, lineIndex);
  ShowEnds(_draggedLine, SELECT_LINE_END_POINT);
  _lstShowUILine[lineIndex]->SetVisible(false);
  // The handle's parts are children already; adding them again brings them to the front. Their
  // place is stale until RefreshMovingLinesTransform runs.
  _pointContainer->AddChild(_movingPoint)->ctrlColor->SetIndex(Page());
  _linesContainer->AddChild(_movingLine1)->ctrlColor->SetIndex(Page());
  _linesContainer->AddChild(_movingLine2)->ctrlColor->SetIndex(Page());
  ShowHandle(true);
}

void FigureView::RefreshMovingLinesTransform(Vec2 finger) {
  const auto snap = _model.waitFixedPointIndex;
  const Vec2 place = snap ? _grid.At(*snap) : finger;
  SetState(*_movingPoint, snap ? WAIT_FIXED_POINT : MOVING_POINT);
  // Finger and snap point are given for the active figure, so a mirrored one reflects them before
  // placing its own handle.
  PlaceHandle(IsMirror() ? _grid.Mirrored(place) : place);
}

void FigureView::ShowHandle(bool isShown) {
  _movingPoint->SetVisible(isShown);
  _movingLine1->SetVisible(isShown);
  _movingLine2->SetVisible(isShown);
}

void FigureView::PlaceHandle(Vec2 place) {
  _movingPoint->SetPosition(place);
  LayBetween(*_movingLine1, _grid.At(_draggedLine.first), place, LINE_HEIGHT_ADJUST);
  LayBetween(*_movingLine2, _grid.At(_draggedLine.second), place, LINE_HEIGHT_ADJUST);
}

void FigureView::LoadShakeEffect() {
  engine::RegisterComponent<LineShakeAnimatorController>("LineShakeAnimatorController");
  const auto prefab =
      AssetManager::Load<engine::ObjectTemplate>(WeaveLineDefine::LINE_SHAKE_EFFECT);
  if (!prefab || !prefab->GetComponent<LineShakeAnimatorController>()) return;
  _lineShakeEffect = prefab->Instantiate();
  _lineShakeEffect->SetActive(false);
  AddChildAt(New<tk::ObjectView>(_lineShakeEffect), IndexOf(_pointContainer));
}

void FigureView::ShowLineShakeEffect(int lineIndex, std::optional<Vec2> released) {
  if (!_lineShakeEffect) return ShowHandle(false);
  UIWeaveLineLine* line = _lstShowUILine[lineIndex];
  line->SetAlpha(0);
  Sequence* sequence = NewSequence(this);

  bool isFlipped = false;
  if (released) {
    const geo::Segment segment{_grid.At(_draggedLine.first), _grid.At(_draggedLine.second)};
    // _draggedLine holds this figure's own ends, so a mirrored figure must reflect the release
    // before the side test. Any result but 1 turns the effect half round.
    isFlipped = segment.Side(IsMirror() ? _grid.Mirrored(*released) : *released) != 1;
    // Starts from the handle, which may sit on a snap point and not under the finger. At 3000
    // units a second, 600 units take 0.2 seconds.
    const Vec2 from = _movingPoint->Position(), to = segment.PointAt(0.5);
    SetState(*_movingPoint, MOVING_POINT);
    sequence->Append(
        TweenValue(this, from, to, glm::distance(from, to) / SPRING_SPEED, [this](Vec2 place) {
          PlaceHandle(place);
        })->SetEase(Ease::QUAD_IN));
  }
  const auto* animator = _lineShakeEffect->GetComponent<LineShakeAnimatorController>();
  _seqLineShake = sequence->AppendCallback({this, [=, this] { PlayShake(*line, isFlipped); }})
                      ->AppendInterval(animator->GetLengthByName(SHAKE_STATE))
                      ->OnComplete({this, [=, this] {
                                      line->SetAlpha(1);
                                      _lineShakeEffect->SetActive(false);
                                    }});
}

void FigureView::PlayShake(const UIWeaveLineLine& line, bool isFlipped) {
  ShowHandle(false);
  const Vec2 middle = line.Box().Center();
  // The scene's y axis runs the other way, so y and rotation change sign: a line at 30 degrees
  // gives -30, or 150 when flipped.
  _lineShakeEffect->SetPosition({middle.x, -middle.y, 0});
  _lineShakeEffect->SetScale({200, line.Height(), 1});
  _lineShakeEffect->SetRotation({0, 0, (isFlipped ? 180.f : 0.f) - line.Rotation()});
  for (auto* renderer : _lineShakeEffect->GetComponentsInChildren<engine::Renderer>()) {
    renderer->SetColor(line.imgLine->Fill());
  }
  _lineShakeEffect->SetActive(true);
  _lineShakeEffect->GetComponent<LineShakeAnimatorController>()->Play(SHAKE_STATE);
}

void FigureView::StopLineShakeEffect() {
  // Completes the sequence instead of dropping it, so that its last step restores the segment's
  // alpha and switches the effect off.
  KillTween(_seqLineShake, true);
  ShowHandle(false);
}

void FigureView::BeginResetEffect() {
  for (const auto& [index, point] : _lstShowUIPoint) point->tReset->Play();
  for (UIWeaveLineLine* line : _lstShowUILine) {
    // The pivot is the spot that stays put while the height changes, so its random y varies where
    // a segment grows from. The height stays 0 until GrowLines plays.
    line->imgLine->SetPivot({0.5f, Instance<Random>().Range(0, 2)});
    line->imgLine->SetScale({1, 0});
  }
}

void FigureView::GrowLines() {
  for (UIWeaveLineLine* line : _lstShowUILine) line->tReset->Play();
}

void FigureView::ShowComplete() {
  for (const auto& [index, point] : _lstShowUIPoint) SetState(*point, COMPLETE);
}

}  // namespace cabinet::weave
