#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/vector.h"
#include "platform/gfx/transform.h"

namespace cabinet {
class Tween;
namespace gfx {
class Canvas;
class Picture;
}  // namespace gfx
}  // namespace cabinet

namespace cabinet::tk {

class Component;
class Property;
class Widget;

/// One step of a touch. It goes to the widget under the finger and then to each of its ancestors.
struct TouchEvent {
  /// Where the finger is, on the stage. `sender->GlobalToLocal` gives it in the sender's units.
  Vec2 position{};
  /// The widget whose listeners are being called.
  Widget* sender = nullptr;
  /// The innermost widget that the event goes to.
  Widget* target = nullptr;
  /// Set it to keep the event from the sender's ancestors.
  bool stopped = false;
};

/// How a widget answers a change in another's size: the shares of that change by which it moves
/// and grows.
struct Relation {
  Vec2 move{};
  Vec2 grow{};

  static const Relation NONE, CENTER, SIZE, WIDTH, HEIGHT;
};
inline constexpr Relation Relation::NONE{};
inline constexpr Relation Relation::CENTER{.move = {0.5f, 0.5f}};
inline constexpr Relation Relation::SIZE{.grow = {1, 1}};
inline constexpr Relation Relation::WIDTH{.grow = {1, 0}};
inline constexpr Relation Relation::HEIGHT{.grow = {0, 1}};

/// Anything on the screen: a box in its parent, with y running down. Made with `New` or from a
/// package. Disposing it takes it off its parent, and ends its listeners and tweens.
class Widget : public Object {
 public:
  std::string name;

  /// Move and end go to all that had the begin, wherever the finger has gone and whatever has
  /// become of them. End also goes to what is under the finger.
  Event<TouchEvent&> onTouchBegin, onTouchMove, onTouchEnd;
  /// After the end of a touch that was lifted where it began, and was no scroll or drag.
  Event<TouchEvent&> onClick;
  /// A finger that is down came onto the widget (also by going down on it), or left it.
  Event<TouchEvent&> onRollOver, onRollOut;
  /// See `SetDraggable`.
  Event<TouchEvent&> onDragStart, onDragMove, onDragEnd;
  Event<> onAddedToStage, onRemovedFromStage, onSizeChanged;

  Component* Parent() const { return _parent; }
  void RemoveFromParent();
  bool IsOnStage() const { return _onStage; }

  /// Of the top-left corner or, for an anchored widget, of the pivot.
  Vec2 Position() const { return _position; }
  float X() const { return _position.x; }
  float Y() const { return _position.y; }
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, Y()}); }
  void SetY(float y) { SetPosition({X(), y}); }
  /// Both move its `Box`, anchored or not.
  void SetCorner(Vec2 corner) { SetPosition(_position + corner - Box().position); }
  void SetCenter(Vec2 center) { SetCorner(center - _size / 2.f); }

  Vec2 Size() const { return _size; }
  float Width() const { return _size.x; }
  float Height() const { return _size.y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }
  /// In the parent's units, before offset, scale and rotation.
  Rect Box() const;

  /// The point that it scales and turns about, as shares of its size: the centre unless set.
  /// Setting it leaves the box where it is.
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot, bool asAnchor = false);
  /// A negative scale mirrors.
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  /// Degrees, clockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);
  /// Shifts it from where the layout put it: the thing to animate.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);

  bool IsVisible() const { return _visible; }
  void SetVisible(bool visible);
  /// Visible, and not hidden by a controller's page.
  bool IsShown() const { return _visible && _onPage; }
  /// On the stage and shown, as all its ancestors are.
  bool IsOnScreen() const;

  /// Touches pass through an untouchable widget and all inside it.
  bool IsTouchable() const { return _touchable; }
  void SetTouchable(bool touchable) { _touchable = touchable; }
  /// Whether it stops touches by itself. One with a touch listener always does.
  void SetOpaque(bool opaque) { _opaque = opaque; }
  /// A disabled widget is untouchable and dimmed.
  bool IsEnabled() const { return _touchable && !_grayed; }
  void SetEnabled(bool enabled);
  /// Dims it without making it untouchable.
  void SetGrayed(bool grayed);

  /// Lets the finger move it, once the finger has travelled a little.
  void SetDraggable(bool draggable) { _draggable = draggable; }
  bool IsDraggable() const { return _draggable; }
  /// In stage units. Along a side too short to hold it, it stays at the rectangle's near edge.
  std::optional<Rect> dragBounds;

  /// How it follows its parent's size. A package sets this from the layout attributes.
  void Follow(Relation relation) { _follow = relation; }
  /// Follows the size of any other widget, in place of an earlier relation to it.
  void AddRelation(Widget* target, Relation relation);
  void RemoveRelation(Widget* target);

  /// "Global" means on the stage, in design units.
  gfx::Transform ToParent() const;
  gfx::Transform ToGlobal() const;
  Vec2 LocalToGlobal(Vec2 point = {}) const { return ToGlobal()(point); }
  Vec2 GlobalToLocal(Vec2 point) const;
  Rect GlobalBox() const { return ToGlobal().Bounds({{}, _size}); }

  /// Each starts from the value that it finds, and ends with the widget; see `tween/tween.h`.
  Tween* TweenMove(Vec2 position, float seconds);
  Tween* TweenScale(Vec2 scale, float seconds);
  Tween* TweenRotate(float degrees, float seconds);
  Tween* TweenFade(float alpha, float seconds);

  /// What it shows inside its box now, as sharp as the screen. For `Image::SetPicture`.
  std::shared_ptr<const gfx::Picture> Snapshot();

  /// The text that it shows, if it is of a kind that does.
  virtual std::string Text() const { return {}; }

  /// Draws it, in its parent's units.
  void Draw(gfx::Canvas& canvas);
  /// The innermost widget that takes a touch at a point in the parent's units, or null.
  Widget* HitTest(Vec2 point);
  /// Whether its shape holds a point in its own units.
  virtual bool Contains(Vec2 point) const;
  /// Whether it is sure to hide all of a rectangle in its parent's units.
  bool Hides(const Rect& rect) const;

  /// Sets what a package attribute names. False when this kind of widget has no such thing; throws
  /// a `DataError` for a bad value.
  virtual bool SetProperty(const Property& property);
  /// The size that a package gives it when it names none, or 0 along an axis to fill the parent.
  virtual Vec2 NaturalSize() const { return {}; }

 protected:
  void OnDispose() override;
  /// Draws in its own units. Call `Invalidate` whenever that would come out differently.
  virtual void OnDraw(gfx::Canvas&) {}
  virtual void OnResized(Vec2 /*change*/) {}
  virtual void OnStageChanged() {}
  virtual Widget* OnHitTest(Vec2 point);
  virtual bool OnHides(const Rect&) const { return false; }
  /// Whether it draws several things that overlap, and so has to fade as one sheet.
  virtual bool IsLayered() const { return false; }
  void Invalidate();
  bool TakesTouches() const;
  /// A further scale, about the centre, that the widget's users do not see: a button's dip.
  void SetDip(float dip);

 private:
  friend class Builder;
  friend class Component;
  friend class Stage;
  struct Link;

  void SetOnStage(bool onStage);
  void SetOnPage(bool onPage);
  void Adjust(Relation relation, Vec2 change);
  bool WasDrawn() const;
  void DrawEvenIfHidden(gfx::Canvas& canvas);

  Component* _parent = nullptr;
  Vec2 _position{}, _size{}, _pivot{0.5f}, _scale{1}, _offset{};
  float _rotation = 0, _alpha = 1, _dip = 1;
  bool _anchored = false, _visible = true, _onPage = true, _onStage = false;
  bool _touchable = true, _opaque = false, _grayed = false, _draggable = false;
  Relation _follow;
  std::vector<std::shared_ptr<Link>> _relations;
  long _drawnInFrame = -1;
};

}  // namespace cabinet::tk
