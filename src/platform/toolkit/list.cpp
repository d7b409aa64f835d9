/*
 * Keeps the items as plain children and places them in a single pass, Arrange, which runs again
 * after changes of settings, children or size. SetItemCount adds or disposes items at the end,
 * arranges them once, and then hands each to the renderer. A tap is traced up to the item it fell
 * in, which may be selected and scrolled to before listeners hear of it.
 */
#include "platform/toolkit/list.h"

#include <algorithm>
#include <utility>

#include "platform/toolkit/button.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/property.h"

namespace cabinet::tk {

List::List() { onClick.Add({this, &List::OnItemTapped}); }

Component* List::AddDefaultItem() {
  Component* item = Packages::inst().CreateObject(_defaultItem);
  return item ? AddChild(item) : nullptr;
}

void List::SetItemCount(int count) {
  if (IsDisposed()) return;
  // Holds back OnChildrenChanged, so that adding many items arranges them once and not after each.
  _isFilling = true;
  while (ChildCount() > std::max(count, 0)) Children().back()->Dispose();
  // Stops as soon as an item cannot be made, so the list may end up with fewer than asked for
  // instead of looping forever.
  while (ChildCount() < count && AddDefaultItem()) {
  }
  _isFilling = false;
  Arrange();
  for (int index = 0; index < ChildCount(); ++index) _renderer(index, ChildAt(index));
  // Fewer items can leave the pane scrolled past its new end, so it is pulled back.
  if (Scroll() && Scroll()->Position() > Scroll()->MaxPosition()) {
    Scroll()->SetPosition(Scroll()->MaxPosition());
  }
}

void List::SetSelectedIndex(int index) {
  // The item itself is kept, not its index, so the selection stays on it when others before it
  // come or go.
  _selected = ChildAt(index);
  for (int i = 0; i < ChildCount(); ++i) {
    if (auto* button = ChildAt<Button>(i)) button->SetSelected(i == index);
  }
}

void List::SetLayout(Layout layout) {
  _layout = layout;
  Arrange();
}

void List::SetColumnCount(int columns) {
  _columns = columns;
  Arrange();
}

void List::SetGap(Vec2 gap) {
  _gap = gap;
  Arrange();
}

// A grid that wraps by width is measured at its present width.
void List::ResizeToFit() { SetSize(Arrange()); }

void List::ScrollToView(int index, bool animated, bool first) {
  if (Scroll()) Scroll()->ScrollToView(ChildAt(index), animated, first);
}

void List::OnItemTapped(const TouchEvent& touch) {
  // The target may lie deep inside an item, so this climbs to the list's direct child. A tap on
  // the bare list climbs past the root to null and is ignored.
  const Widget* item = touch.target;
  while (item && item->Parent() != this) item = item->Parent();
  if (!item) return;
  const int index = IndexOf(item);
  if (_selectsOnTap) SetSelectedIndex(index);
  if (scrollItemToViewOnClick) ScrollToView(index, true);
  onClickItem(index);
}

Vec2 List::Arrange() {
  const Vec2 room = Size() - 2.f * _padding;
  // Zero sets no limit by count: a row then never wraps, and a grid wraps by width.
  const int columns = _layout == Layout::COLUMN ? 1 : _layout == Layout::GRID ? _columns : 0;

  std::vector<std::pair<Widget*, Vec2>> places;
  Vec2 pen{}, extent{};
  int column = 0;
  for (Widget* item : Children()) {
    if (!item->IsShown()) continue;
    // Half a unit of slack keeps rounding from wrapping an item that just fits. With room 320,
    // items of 100 and gaps of 10, the third ends at 320 and stays, while the fourth would end at
    // 430 and wraps.
    const bool overflows = _layout == Layout::GRID && pen.x + item->Width() > room.x + 0.5f;
    // The first item of a line never wraps, so one wider than the list does not leave an empty
    // line above it.
    if (column > 0 && (columns > 0 ? column == columns : overflows)) {
      pen = {0, extent.y + _gap.y};
      column = 0;
    }
    places.emplace_back(item, pen);
    extent = glm::max(extent, pen + item->Size());
    pen.x += item->Width() + _gap.x;
    ++column;
  }

  // Spare room is negative when the items overflow. Along the scroll axis it is raised to 0, or
  // centred items of 500 in a room of 300 would start at -100, out of the pane's reach.
  Vec2 spare = room - extent;
  if (Scroll()) {
    spare[Scroll()->Axis()] = std::max(spare[Scroll()->Axis()], 0.f);
    Scroll()->SetPadding(_padding[Scroll()->Axis()]);
  }
  for (auto [item, place] : places) item->SetCorner(_padding + spare * _align + place);
  return extent + 2.f * _padding;
}

void List::OnChildrenChanged() {
  if (!_isFilling && !IsDisposed()) Arrange();
}

void List::OnResized(Vec2 change) {
  Component::OnResized(change);
  Arrange();
}

bool List::SetProperty(const Property& property) {
  const std::string_view key = property.name;
  if (key == "item") {
    _defaultItem = property.Url();
  } else if (key == "count") {
    SetItemCount(static_cast<int>(property.Number()));
  } else if (key == "layout") {
    _layout = static_cast<Layout>(property.Choice({"column", "row", "grid"}));
  } else if (key == "columns") {
    _columns = static_cast<int>(property.Number());
  } else if (key == "gap") {
    _gap = property.Pair();
  } else if (key == "padding") {
    _padding = property.Pair();
  } else if (key == "align") {
    // Halving the index gives 0, 0.5 or 1, the share of the spare room that goes before the items.
    _align.x = static_cast<float>(property.Choice({"left", "center", "right"})) / 2;
  } else if (key == "valign") {
    _align.y = static_cast<float>(property.Choice({"top", "middle", "bottom"})) / 2;
  } else if (key == "selection") {
    _selectsOnTap = property.Choice({"none", "single"}) == 1;
  } else {
    return Component::SetProperty(property);
  }
  Arrange();
  return true;
}

}  // namespace cabinet::tk
