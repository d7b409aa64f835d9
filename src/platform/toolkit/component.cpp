/*
 * Manages a component's children, from filling it out of a package item to drawing, hit testing
 * and disposal. Children are stored back to front, so drawing walks them forwards and touches walk
 * them backwards. A change to the list repaints and calls a hook, which the group class uses to
 * line its children up again. Listeners and painters may change the list while it is being walked,
 * so several loops run over a copy. Building comes before binding, since the binding methods look
 * for what the package has already made.
 */
#include "platform/toolkit/component.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/base/data_error.h"
#include "platform/base/log.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/text.h"
#include "platform/toolkit/builder.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/property.h"
#include "platform/toolkit/scroll_pane.h"

namespace cabinet::tk {
namespace {

/// How far past its box a scrolled child may draw, with its shadow or badge.
constexpr float OVERHANG = 32;

template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &T::Name);
  return found == list.end() ? nullptr : found->get();
}

// A transform with no inverse, such as a scale of zero, contains no point.
bool ChildContains(const Widget& child, Vec2 point) {
  const auto toChild = child.ToParent().Inverse();
  return toChild && child.Contains((*toChild)(point));
}

}  // namespace

// Both are defined here because the header only declares ScrollPane, and destroying the unique_ptr
// that holds one needs the full type.
Component::Component() = default;
Component::~Component() = default;

void Component::Insert(Widget* child, int index) {
  if (child->_parent == this) return SetChildIndex(child, index);
  child->RemoveFromParent();
  // A listener that heard it leave may have put it elsewhere.
  if (child->_parent) return;
  // What is added to something already gone goes with it.
  if (IsDisposed()) child->Dispose();
  if (child->IsDisposed()) return;

  _children.insert(_children.begin() + std::clamp(index, 0, ChildCount()), child);
  child->_parent = this;
  Invalidate();
  OnChildrenChanged();
  // The stage comes last, so that listeners find the child already in the list with its parent
  // set.
  child->SetOnStage(IsOnStage());
}

void Component::RemoveChild(Widget* child) {
  if (!child || child->_parent != this) return;
  std::erase(_children, child);
  // The parent link is cleared before the child hears that it left the stage, so a listener can
  // already add it elsewhere.
  child->_parent = nullptr;
  if (child == _mask) _mask = nullptr;
  Invalidate();
  OnChildrenChanged();
  child->SetOnStage(false);
}

void Component::DisposeChildren() {
  for (Widget* child : std::vector(_children.rbegin(), _children.rend())) child->Dispose();
}

int Component::IndexOf(const Widget* child) const {
  const auto found = std::ranges::find(_children, child);
  return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

// The index counts places after the child is taken out: in A, B, C, moving A to 2 gives B, C, A.
void Component::SetChildIndex(Widget* child, int index) {
  const int current = IndexOf(child);
  if (current < 0) return;
  index = std::clamp(index, 0, ChildCount() - 1);
  if (index == current) return;
  _children.erase(_children.begin() + current);
  _children.insert(_children.begin() + index, child);
  Invalidate();
  OnChildrenChanged();
}

// A direct child wins over a nested one of the same name, and among equals the first in order. The
// search goes depth first and stops at components that have a package item of their own.
Widget* Component::FindWidget(std::string_view childName) const {
  const auto found = std::ranges::find(_children, childName, &Widget::name);
  if (found != _children.end()) return *found;
  for (Widget* child : _children) {
    // Groups and lists are written inside the component, and so is what they hold.
    const auto* inner = dynamic_cast<const Component*>(child);
    if (!inner || inner->_item) continue;
    if (Widget* widget = inner->FindWidget(childName)) return widget;
  }
  return nullptr;
}

Controller* Component::FindController(std::string_view controllerName) const {
  return FindNamed(_controllers, controllerName);
}

Transition* Component::FindTransition(std::string_view transitionName) const {
  return FindNamed(_transitions, transitionName);
}

void Component::SetMask(Widget* mask, bool reversed) {
  if (mask && mask->_parent != this) {
    Log::Error("@Component the mask {} is no child of {}", mask->name, name);
    return;
  }
  _mask = mask;
  _maskReversed = reversed;
  Invalidate();
}

void Component::SetClipping(bool clipping) {
  _clipping = clipping;
  Invalidate();
}

std::string Component::ResourceUrl() const {
  return _item ? fmt::format("ui://{}/{}", _item->package, _item->name) : "";
}

void Component::Build(std::string_view url) {
  _item = Packages::inst().Find(url);
  ConstructFromResource();
}

void Component::ConstructFromResource() {
  if (!_item) return ConstructFromXML({});
  Builder(*this, *_item).Build();
  ConstructFromXML(_item->xml);
}

void Component::Bind(Controller*& field, std::string_view controllerName) {
  field = FindController(controllerName);
  if (!field)
    field = _controllers.emplace_back(new Controller(std::string(controllerName), {})).get();
}

void Component::Bind(Transition*& field, std::string_view transitionName) {
  field = FindTransition(transitionName);
  if (!field)
    field = _transitions.emplace_back(new Transition(*this, std::string(transitionName))).get();
}

void Component::Bind(List*& field, std::string_view childName, std::string_view item) {
  // This must be asked before the plain Bind, after which the field is set either way.
  const bool isMissing = !FindChild<List>(childName);
  Bind(field, childName);
  if (isMissing) field->SetProperty({"item", item});
}

void Component::AdoptStandIn(Widget* standIn, std::string_view childName) {
  if (_item) _item->Report(_item->xml, fmt::format("no usable child \"{}\"", childName));
  if (auto* component = dynamic_cast<Component*>(standIn)) component->ConstructFromResource();
  standIn->SetOnPage(false);
  AddChild(standIn);
}

bool Component::Contains(Vec2 point) const {
  return std::ranges::any_of(
      _children, [&](Widget* child) { return child->IsShown() && ChildContains(*child, point); });
}

bool Component::SetProperty(const Property& property) {
  const std::string_view key = property.name;
  if (const auto dot = key.find('.'); dot != key.npos) {
    // For "button.page" the controller "button" gets the page named by the value. Only the first
    // dot splits, so "a.b.c" hands "b.c" to the child "a" when no controller has that name.
    const Property inner{key.substr(dot + 1), property.value, property.package};
    if (Controller* controller = FindController(key.substr(0, dot)); controller) {
      Require(controller->HasPage(inner.value), "no page \"{}\"", inner.value);
      controller->SetPage(inner.value);
      return inner.name == "page";
    }
    Widget* child = FindWidget(key.substr(0, dot));
    return child && child->SetProperty(inner);
  }
  if (key == "mask" || key == "reversedMask") {
    Widget* mask = FindWidget(property.value);
    Require(mask && mask->_parent == this, "it has no child \"{}\" of its own", property.value);
    SetMask(mask, key != "mask");
  } else if (key == "clip") {
    SetClipping(property.Flag());
  } else if (key == "scroll") {
    const int axis = property.Choice({"horizontal", "vertical"});
    if (!_scroll) _scroll = std::make_unique<ScrollPane>(*this, axis);
    SetClipping(true);
    SetOpaque(true);
    OnChildrenChanged();
  } else {
    return Widget::SetProperty(property);
  }
  return true;
}

void Component::OnChildrenChanged() {}

void Component::OnDispose() {
  // Leaving the stage comes first, so that whoever hears of it finds the component whole.
  Widget::OnDispose();
  DisposeChildren();
}

void Component::OnDraw(gfx::Canvas& canvas) {
  // The clip is set before the shift, so it stays with the box while the content moves under it.
  if (_clipping) canvas.Clip({{}, Size()});
  if (_scroll) canvas.Apply(gfx::Transform::Translation(_scroll->Shift()));
  if (!_mask) return DrawChildren(canvas);
  canvas.DrawMasked([&] { _mask->DrawEvenIfHidden(canvas); }, _maskReversed,
                    [&] { DrawChildren(canvas); });
}

void Component::DrawChildren(gfx::Canvas& canvas, int first) {
  // A painter may add and remove children.
  const std::vector children = _children;
  for (Widget* child : children | std::views::drop(first)) {
    // The copy may name children that have been removed since, so their parent is checked again.
    if (child == _mask || child->_parent != this) continue;
    if (_scroll && !canvas.CanShow(child->ToParent().Bounds({{}, child->Size()}).Grown(OVERHANG))) {
      continue;
    }
    child->Draw(canvas);
  }
}

void Component::OnResized(Vec2 change) {
  for (Widget* child : std::vector(_children)) child->Adjust(child->_follow, change);
  if (_scroll && _scroll->Position() > 0) _scroll->SetPosition(_scroll->Position());
}

void Component::OnStageChanged() {
  for (Widget* child : std::vector(_children)) {
    if (child->_parent == this) child->SetOnStage(IsOnStage());
  }
  for (const auto& transition : _transitions) transition->OnStageChanged(IsOnStage());
}

bool Component::IsInView(Vec2 point) const {
  if (_clipping && !Widget::Contains(point)) return false;
  // Inside the mask counts as in view when it is not reversed, outside when it is.
  return !_mask || ChildContains(*_mask, point) != _maskReversed;
}

Widget* Component::OnHitTest(Vec2 point) {
  if (!IsInView(point)) return nullptr;
  // With a shift of (0, −100), a touch at y 20 is tested against children at y 120.
  const Vec2 inContent = _scroll ? point - _scroll->Shift() : point;
  for (Widget* child : _children | std::views::reverse) {
    if (child == _mask) continue;
    if (Widget* hit = child->HitTest(inContent)) return hit;
  }
  return TakesTouches() && Widget::Contains(point) ? this : nullptr;
}

bool Component::OnHides(const Rect& rect) const {
  if (_mask || _scroll) return false;
  // One child has to cover the whole rectangle; two that each cover half do not count.
  return std::ranges::any_of(_children, [&](Widget* child) { return child->Hides(rect); });
}

bool Group::SetProperty(const Property& property) {
  if (property.name == "flow") {
    enum { ROW, COLUMN, PHRASE };
    const int flow = property.Choice({"row", "column", "phrase"});
    _axis = flow == COLUMN ? 1 : 0;
    _backwards = flow == PHRASE && gfx::IsTextRightToLeft();
  } else if (property.name == "gap") {
    _gap = property.Number();
  } else if (property.name == "align") {
    _align = static_cast<float>(property.Choice({"start", "center", "end"})) / 2;
  } else {
    return Component::SetProperty(property);
  }
  OnChildrenChanged();
  return true;
}

void Group::OnChildrenChanged() {
  if (!_axis) return;
  auto shown = Children() | std::views::filter(&Widget::IsShown);
  // Starting at −gap leaves one gap fewer than there are children: 30 and 50 with a gap of 10 make
  // 90. Centred in 200 they start at 55, so their corners lie at 55 and 95, or at 115 and 55 when
  // backwards.
  float length = -_gap;
  for (Widget* child : shown) length += child->Size()[*_axis] + _gap;
  const float start = (Size()[*_axis] - length) * _align;
  float passed = 0;
  for (Widget* child : shown) {
    const float extent = child->Size()[*_axis];
    Vec2 corner = child->Box().position;
    corner[*_axis] = start + (_backwards ? length - passed - extent : passed);
    child->SetCorner(corner);
    passed += extent + _gap;
  }
}

void Group::OnResized(Vec2 change) {
  // The base class lets the children follow the new size first, so that lining up works with their
  // final extents.
  Component::OnResized(change);
  OnChildrenChanged();
}

}  // namespace cabinet::tk
