#pragma once

#include <string>

#include "platform/toolkit/component.h"
#include "platform/toolkit/scroll_pane.h"

namespace cabinet::tk {

/// Lays its shown children, the items, out in a column, a row or a grid.
///
///     list->SetItemRenderer<UIGameRender>({this, &HomePage::RenderGameItem});
///     list->SetItemCount(15);
class List : public Component {
 public:
  enum class Layout { COLUMN, ROW, GRID };

  List();

  /// With the index of the item that was tapped.
  Event<int> onClickItem;
  bool scrollItemToViewOnClick = false;

  /// The address of the component that new items are made from.
  void SetDefaultItem(std::string url) { _defaultItem = std::move(url); }
  template <std::derived_from<Widget> Item>
  void SetItemRenderer(Delegate<void(int, Item*)> renderer) {
    _renderer = {UNOWNED, [renderer](int index, Widget* item) {
                   if (auto* typed = dynamic_cast<Item*>(item)) renderer(index, typed);
                 }};
  }
  /// Makes or disposes items at the end until there are that many, and renders every one.
  void SetItemCount(int count);
  int ItemCount() const { return ChildCount(); }
  /// Adds a default item, without rendering it.
  template <class Item = Component>
  Item* AddItem() {
    return dynamic_cast<Item*>(AddDefaultItem());
  }

  /// The selected item, which shows it if it is a button; −1 for none. A tap selects only in a
  /// list that has `selection="single"`.
  int SelectedIndex() const { return IndexOf(_selected); }
  void SetSelectedIndex(int index);

  void SetLayout(Layout layout);
  /// Of a grid; with 0, as many as fit.
  void SetColumnCount(int columns);
  /// Between columns and between lines. It may be negative.
  void SetGap(Vec2 gap);
  /// Makes the list just as large as its items need.
  void ResizeToFit();
  void ScrollToView(int index, bool animated = false, bool first = false);

  bool SetProperty(const Property& property) override;

 protected:
  void OnChildrenChanged() override;
  void OnResized(Vec2 change) override;

 private:
  Component* AddDefaultItem();
  void OnItemTapped(const TouchEvent& touch);
  /// Gives the size that the items need.
  Vec2 Arrange();

  std::string _defaultItem;
  Delegate<void(int, Widget*)> _renderer;
  Layout _layout = Layout::COLUMN;
  int _columns = 0;
  Vec2 _gap{}, _padding{}, _align{0.5f, 0};
  bool _selectsOnTap = false, _isFilling = false;
  Handle<Widget> _selected;
};

}  // namespace cabinet::tk
