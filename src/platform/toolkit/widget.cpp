/*
 * Keeps a widget's place, size and looks, and draws it and finds touches through one transform,
 * ToParent. Setters ask for a redraw only on a real change; those for size and visibility also
 * tell the parent, which may have to lay out its children again. Size changes travel on to related
 * widgets through onSizeChanged. Subclasses add their part in OnDraw, OnHitTest, OnHides and
 * OnResized, which work in the widget's own coordinates.
 */
#include "platform/toolkit/widget.h"

#include <utility>

#include "platform/gfx/canvas.h"
#include "platform/gfx/redraw.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/property.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/toolkit/stage.h"
#include "platform/tween/tween.h"

namespace cabinet::tk {
namespace {

constexpr float GRAYED_ALPHA = 0.4f;

// Goes through the setter at each step, so that the tween gets the same redraws as a direct call.
template <class T>
Tween* TweenMember(Widget* widget, T (Widget::*get)() const, void (Widget::*set)(T), T to,
                   float seconds) {
  return TweenTo(
      widget, [=] { return (widget->*get)(); }, to, seconds, [=](T v) { (widget->*set)(v); });
}

}  // namespace

// Owns the listener on its target's size, so erasing the link is what ends the relation.
// `knownSize` is the target's size that has already been accounted for.
struct Widget::Link : Tracked {
  Handle<Widget> target;
  Vec2 knownSize{};
};

void Widget::RemoveFromParent() {
  if (_parent) _parent->RemoveChild(this);
}

void Widget::SetPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) Invalidate();
}

void Widget::SetSize(Vec2 size) {
  // Also ends a round of related widgets resizing each other once nothing changes any more.
  if (size == _size) return;
  const Vec2 change = size - std::exchange(_size, size);
  Invalidate();
  // The new size is already stored here. The widget's own content adapts first, then the parent,
  // and outside listeners come last.
  OnResized(change);
  if (_parent) _parent->OnChildrenChanged();
  onSizeChanged();
}

// An anchored widget's position is its pivot point. At (100, 100) with a pivot of (0.5, 0.5) and a
// size of (40, 20), its corner is (80, 90).
Rect Widget::Box() const { return {_anchored ? _position - _pivot * _size : _position, _size}; }

void Widget::SetPivot(Vec2 pivot, bool asAnchor) {
  // The box stays where it is while the meaning of the position changes, so "pivot" and "anchor"
  // can be set in either order.
  const Vec2 corner = Box().position;
  _pivot = pivot;
  _anchored = asAnchor;
  SetCorner(corner);
  // Rotation and scale turn on the pivot, so the picture may change though the corner doesn't.
  Invalidate();
}

void Widget::SetScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) Invalidate();
}

void Widget::SetRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) Invalidate();
}

void Widget::SetOffset(Vec2 offset) {
  if (std::exchange(_offset, offset) != offset) Invalidate();
}

void Widget::SetAlpha(float alpha) {
  if (std::exchange(_alpha, alpha) != alpha) Invalidate();
}

void Widget::SetDip(float dip) {
  if (std::exchange(_dip, dip) != dip) Invalidate();
}

void Widget::SetVisible(bool visible) {
  if (std::exchange(_visible, visible) == visible) return;
  Invalidate();
  if (_parent) _parent->OnChildrenChanged();
}

void Widget::SetOnPage(bool onPage) {
  if (std::exchange(_onPage, onPage) == onPage) return;
  Invalidate();
  if (_parent) _parent->OnChildrenChanged();
}

bool Widget::IsOnScreen() const {
  return _onStage && IsShown() && (!_parent || _parent->IsOnScreen());
}

void Widget::SetEnabled(bool enabled) {
  SetTouchable(enabled);
  SetGrayed(!enabled);
}

void Widget::SetGrayed(bool grayed) {
  if (std::exchange(_grayed, grayed) != grayed) Invalidate();
}

void Widget::SetOnStage(bool onStage) {
  if (std::exchange(_onStage, onStage) == onStage) return;
  OnStageChanged();
  // OnStageChanged may have changed the state again, and then this event would be out of date.
  if (_onStage == onStage) (onStage ? onAddedToStage : onRemovedFromStage)();
}

void Widget::AddRelation(Widget* target, Relation relation) {
  // There is one relation to a target at most; a new one replaces it. The target must not be null.
  RemoveRelation(target);
  Link* link = _relations.emplace_back(std::make_shared<Link>()).get();
  link->target = target;
  link->knownSize = target->Size();
  target->onSizeChanged.Add({link, [this, link, relation] {
                               const Vec2 size = link->target->Size();
                               Adjust(relation, size - std::exchange(link->knownSize, size));
                             }});
}

void Widget::RemoveRelation(Widget* target) {
  // Also clears out links whose target is gone.
  std::erase_if(_relations, [&](auto& link) { return !link->target || link->target == target; });
}

void Widget::Adjust(Relation relation, Vec2 change) {
  const Vec2 growth = relation.grow * change;
  // When anchored, growth must shift the pivot point too, or the corner would move: growing by 10
  // with a pivot of 0.5 adds 5.
  SetPosition(_position + relation.move * change + (_anchored ? _pivot * growth : Vec2()));
  SetSize(_size + growth);
}

gfx::Transform Widget::ToParent() const {
  using gfx::Transform;
  const Vec2 corner = Box().position + _offset;
  // The common case needs no more than a shift.
  if (_rotation == 0 && _scale == Vec2(1) && _dip == 1) return Transform::Translation(corner);
  const Vec2 pivot = _pivot * _size;
  // A dip shrinks around the middle, whatever the pivot: 0.9 on a width of 100 leaves 5 to 95.
  // Taking off the pivot then puts it at the origin for scaling and rotation.
  const Transform dip{{_dip, 0}, {0, _dip}, _size * (1 - _dip) / 2.f - pivot};
  return Transform::Translation(corner + pivot) * Transform::Rotation(_rotation) *
         Transform::Scaling(_scale) * dip;
}

gfx::Transform Widget::ToGlobal() const {
  if (!_parent) return ToParent();
  // The parent's scrolling moves its children but not itself, so it comes in between the two
  // transforms.
  const Vec2 shift = _parent->Scroll() ? _parent->Scroll()->Shift() : Vec2();
  return _parent->ToGlobal() * gfx::Transform::Translation(shift) * ToParent();
}

Vec2 Widget::GlobalToLocal(Vec2 point) const {
  const auto inverse = ToGlobal().Inverse();
  // With a scale of zero there is no way back, and the result is the origin.
  return inverse ? (*inverse)(point) : Vec2();
}

Tween* Widget::TweenMove(Vec2 position, float seconds) {
  return TweenMember(this, &Widget::Position, &Widget::SetPosition, position, seconds);
}

Tween* Widget::TweenScale(Vec2 scale, float seconds) {
  return TweenMember<Vec2>(this, &Widget::Scale, &Widget::SetScale, scale, seconds);
}

Tween* Widget::TweenRotate(float degrees, float seconds) {
  return TweenMember(this, &Widget::Rotation, &Widget::SetRotation, degrees, seconds);
}

Tween* Widget::TweenFade(float alpha, float seconds) {
  return TweenMember(this, &Widget::Alpha, &Widget::SetAlpha, alpha, seconds);
}

std::shared_ptr<const gfx::Picture> Widget::Snapshot() {
  // As many pixels as it takes up on the screen, so that the picture is neither blurred nor too
  // large.
  const Vec2 scale = ToGlobal().Magnification() * Stage::inst().ContentScale();
  auto picture = std::make_shared<gfx::Picture>(IVec2(glm::round(_size * scale)));
  gfx::Canvas canvas(*picture);
  canvas.Apply(gfx::Transform::Scaling(scale));
  // Called directly, so the widget's own alpha, rotation and visibility are left out.
  OnDraw(canvas);
  return picture;
}

void Widget::Draw(gfx::Canvas& canvas) {
  if (IsShown()) DrawEvenIfHidden(canvas);
}

void Widget::DrawEvenIfHidden(gfx::Canvas& canvas) {
  // Graying multiplies: an alpha of 0.5 is drawn at 0.2.
  const float alpha = _grayed ? _alpha * GRAYED_ALPHA : _alpha;
  if (alpha <= 0 || _scale.x == 0 || _scale.y == 0) return;
  _drawnInFrame = Stage::inst().DrawnFrames();
  const gfx::Canvas::Scope scope(canvas);
  canvas.Apply(ToParent());
  // Layered content is faded as a whole, as its overlapping parts would otherwise show through
  // each other.
  if (alpha < 1 && IsLayered()) {
    canvas.DrawFaded(alpha, [&] { OnDraw(canvas); });
  } else {
    canvas.Fade(alpha);
    OnDraw(canvas);
  }
}

bool Widget::WasDrawn() const { return _drawnInFrame == Stage::inst().DrawnFrames(); }

void Widget::Invalidate() {
  // What goes on behind a covering window, or inside something hidden, costs no frame.
  if (!_onStage) return;
  // A hidden mask still shapes what its parent shows.
  const bool takesPart = IsShown() || (_parent && _parent->Mask() == this);
  const bool mayAppear = takesPart && _alpha > 0 && (!_parent || _parent->WasDrawn());
  // What was in the last frame must be redrawn even if it is hidden by now, or it would stay on
  // the screen.
  if (mayAppear || WasDrawn()) gfx::RequestRedraw();
}

Widget* Widget::HitTest(Vec2 point) {
  if (!IsShown() || !_touchable) return nullptr;
  // A dipped button keeps the area that was pressed.
  const float dip = std::exchange(_dip, 1);
  const auto toLocal = ToParent().Inverse();
  _dip = dip;
  // Squeezed to nothing, it has no inverse and can't be hit.
  return toLocal ? OnHitTest((*toLocal)(point)) : nullptr;
}

Widget* Widget::OnHitTest(Vec2 point) { return TakesTouches() && Contains(point) ? this : nullptr; }

// Others let the touch through to what lies behind them.
bool Widget::TakesTouches() const {
  return _opaque || _draggable || !onClick.IsEmpty() || !onTouchBegin.IsEmpty() ||
         !onTouchEnd.IsEmpty() || !onRollOver.IsEmpty();
}

bool Widget::Contains(Vec2 point) const { return Rect{{}, _size}.Contains(point); }

// True only when sure, as what is behind may then be left undrawn. The rectangle is in the
// parent's coordinates.
bool Widget::Hides(const Rect& rect) const {
  const bool isPlain = _alpha >= 1 && !_grayed && _rotation == 0 && _scale == Vec2(1) && _dip == 1;
  if (!IsShown() || !isPlain) return false;
  const Rect local{rect.position - Box().position - _offset, rect.size};
  // A little slack, so that rounding doesn't make a full cover fail.
  const Rect box = Rect{{}, _size}.Grown(0.1f);
  return box.Contains(local.position) && box.Contains(local.Max()) && OnHides(local);
}

bool Widget::SetProperty(const Property& property) {
  const std::string_view key = property.name;
  if (key == "visible") {
    SetVisible(property.Flag());
  } else if (key == "alpha") {
    SetAlpha(property.Number());
  } else if (key == "scale") {
    SetScale(property.Pair());
  } else if (key == "rotation") {
    SetRotation(property.Number());
  } else if (key == "offset") {
    SetOffset(property.Pair());
  } else if (key == "pivot") {
    SetPivot(property.Pair(), _anchored);
  } else if (key == "anchor") {
    SetPivot(_pivot, property.Flag());
  } else if (key == "touchable") {
    SetTouchable(property.Flag());
  } else if (key == "enabled") {
    SetEnabled(property.Flag());
  } else if (key == "opaque") {
    SetOpaque(property.Flag());
  } else {
    // Tells the caller that the name is unknown; Timeline::Set turns this into a report.
    return false;
  }
  return true;
}

void Widget::OnDispose() {
  // Comes before the events are cleared, so that listeners can still hear of the removal.
  RemoveFromParent();
  _relations.clear();
  for (auto* event : {&onTouchBegin, &onTouchMove, &onTouchEnd, &onClick, &onRollOver, &onRollOut,
                      &onDragStart, &onDragMove, &onDragEnd}) {
    event->Clear();
  }
  for (auto* event : {&onAddedToStage, &onRemovedFromStage, &onSizeChanged}) event->Clear();
}

}  // namespace cabinet::tk
