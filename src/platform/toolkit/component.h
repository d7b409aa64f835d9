#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/controller.h"
#include "platform/toolkit/transition.h"
#include "platform/toolkit/widget.h"

namespace cabinet {
struct XmlNode;
}

namespace cabinet::tk {

class List;
class ScrollPane;
struct PackageItem;

/// A widget that holds others, later children in front, and disposes them with itself. One made
/// from a package has that item's children, controllers and transitions, and is opaque.
class Component : public Widget {
 public:
  Component();
  ~Component() override;

  /// Takes the child from its former parent. One that is here already moves to the new place.
  template <std::derived_from<Widget> T>
  T* AddChild(T* child) {
    return AddChildAt(child, ChildCount());
  }
  template <std::derived_from<Widget> T>
  T* AddChildAt(T* child, int index) {
    Insert(child, index);
    return child;
  }
  /// The child lives on until someone disposes it. Does nothing for another's child.
  void RemoveChild(Widget* child);
  void DisposeChildren();

  const std::vector<Widget*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Null when there is no such child, or it is no `T`.
  template <class T = Widget>
  T* ChildAt(int index) const {
    return index >= 0 && index < ChildCount() ? dynamic_cast<T*>(_children[index]) : nullptr;
  }
  /// Looks inside groups too, but not inside other components.
  template <class T = Widget>
  T* FindChild(std::string_view childName) const {
    return dynamic_cast<T*>(FindWidget(childName));
  }
  /// −1 for another's child.
  int IndexOf(const Widget* child) const;
  void SetChildIndex(Widget* child, int index);

  /// Null when there is none of that name.
  Controller* FindController(std::string_view controllerName) const;
  Transition* FindTransition(std::string_view transitionName) const;

  /// Shows the other children, and lets them be touched, only where the child `mask` would draw
  /// or, when reversed, only where it would not. The mask is not drawn, and need not be visible.
  void SetMask(Widget* mask, bool reversed = false);
  Widget* Mask() const { return _mask; }
  /// Cuts off whatever leaves the box.
  void SetClipping(bool clipping);
  /// Null unless the package gives it `scroll`.
  ScrollPane* Scroll() const { return _scroll.get(); }

  /// "ui://Package/Name", or empty for one made in code.
  std::string ResourceUrl() const;
  /// Fills a new component from the package item at the address; `Create` does both.
  void Build(std::string_view url);

  bool Contains(Vec2 point) const override;
  bool SetProperty(const Property& property) override;
  Vec2 NaturalSize() const override { return _item ? Size() : Vec2(); }

 protected:
  /// Makes the children and then calls `ConstructFromXML`. A class with behaviour calls this first
  /// in its override, and then adds its listeners.
  virtual void ConstructFromResource();
  /// Where a generated class takes its fields.
  virtual void ConstructFromXML(const XmlNode&) {}

  /// For generated classes. What a broken package lacks is made up, empty and unseen, so that no
  /// field is ever null.
  void Bind(Controller*& field, std::string_view controllerName);
  void Bind(Transition*& field, std::string_view transitionName);
  template <std::derived_from<Widget> T>
  void Bind(T*& field, std::string_view childName) {
    field = FindChild<T>(childName);
    if (!field) AdoptStandIn(field = New<T>(), childName);
  }
  /// A list that is made up still makes its items, since code counts on finding them.
  void Bind(List*& field, std::string_view childName, std::string_view item);

  /// A child came, went, was resized, shown or hidden.
  virtual void OnChildrenChanged();

  void OnDispose() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnResized(Vec2 change) override;
  void OnStageChanged() override;
  Widget* OnHitTest(Vec2 point) override;
  bool OnHides(const Rect& rect) const override;
  bool IsLayered() const override { return true; }
  /// Draws the children from the one with that index on.
  void DrawChildren(gfx::Canvas& canvas, int first = 0);

 private:
  friend class Widget;
  friend class Builder;
  friend class ScrollPane;

  void Insert(Widget* child, int index);
  Widget* FindWidget(std::string_view childName) const;
  void AdoptStandIn(Widget* standIn, std::string_view childName);
  bool IsInView(Vec2 point) const;

  std::vector<Widget*> _children;
  std::vector<std::unique_ptr<Controller>> _controllers;
  std::vector<std::unique_ptr<Transition>> _transitions;
  std::unique_ptr<ScrollPane> _scroll;
  std::shared_ptr<const PackageItem> _item;
  Widget* _mask = nullptr;
  bool _maskReversed = false, _clipping = false;
};

/// A new `T`, built from the package item at the address. When that item is missing or broken, the
/// reason is logged and the component is empty.
template <std::derived_from<Component> T = Component>
T* Create(std::string_view url) {
  T* component = New<T>();
  component->Build(url);
  return component;
}

/// Part of a component that moves, fades or hides as one. Its children are found by name through
/// the component, and it can line them up in a row or a column.
class Group : public Component {
 public:
  bool SetProperty(const Property& property) override;

 protected:
  void OnChildrenChanged() override;
  void OnResized(Vec2 change) override;

 private:
  /// 0 for a row, 1 for a column.
  std::optional<int> _axis;
  /// A row that is read as one phrase, in a language that runs from right to left.
  bool _backwards = false;
  float _gap = 0;
  float _align = 0.5f;
};

}  // namespace cabinet::tk
