/*
 * Finds, lists and prints the shown widgets below the toolkit's root, walking the live tree on
 * each call. The walks share one filter for children, so a hidden widget also hides what is below
 * it. Searches and lists run front to back, while the printed tree keeps the children's own order.
 */
#include <ranges>

#include "driver/driver.h"
#include "platform/base/strings.h"
#include "platform/toolkit/root.h"

namespace cabinet {
namespace {

std::vector<tk::Widget*> VisibleChildren(const tk::Widget& widget) {
  // A widget that is no component yields an empty list, which ends the recursion in the callers.
  const auto* component = dynamic_cast<const tk::Component*>(&widget);
  std::vector<tk::Widget*> children = component ? component->Children() : decltype(children)();
  std::erase_if(children, [](const tk::Widget* child) { return !child->IsShown(); });
  return children;
}

void CollectFrontToBack(const tk::Widget& parent, std::vector<tk::Widget*>& widgets) {
  const auto children = VisibleChildren(parent);
  // Last child first, and what is inside a widget before the widget itself: for A, which holds B,
  // followed by C, the result is C, B, A.
  for (tk::Widget* child : children | std::views::reverse) {
    CollectFrontToBack(*child, widgets);
    widgets.push_back(child);
  }
}

tk::Widget* FindInside(const tk::Widget& parent, std::span<const std::string_view> path) {
  std::vector<tk::Widget*> matches;
  CollectFrontToBack(parent, matches);
  std::erase_if(matches, [&](const tk::Widget* widget) { return widget->name != path.front(); });

  const auto* component = dynamic_cast<const tk::Component*>(&parent);
  // A number serves as a child's index only when no widget below has it as its name: "list/2" then
  // takes the child at index 2 of "list".
  if (const auto index = ParseNumber<int>(path.front()); index && component && matches.empty()) {
    tk::Widget* child = component->ChildAt(*index);
    if (child && child->IsShown()) matches.push_back(child);
  }
  // When the foremost match lacks the rest of the path, the next one is tried.
  for (tk::Widget* match : matches) {
    if (tk::Widget* found = path.size() == 1 ? match : FindInside(*match, path.subspan(1))) {
      return found;
    }
  }
  return nullptr;
}

std::string Title(const tk::Widget& widget) {
  if (!widget.name.empty()) return widget.name;
  const auto* component = dynamic_cast<const tk::Component*>(&widget);
  return component && !component->ResourceUrl().empty() ? component->ResourceUrl() : "-";
}

void Describe(const tk::Widget& parent, int depth, std::string& lines) {
  for (const tk::Widget* child : VisibleChildren(parent)) {
    const auto [position, size] = child->GlobalBox();
    lines += fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}", "", 2 * depth, Title(*child),
                         position.x, position.y, size.x, size.y);
    // A line break in the text is written as \n, so that each widget keeps to one line.
    if (!child->Text().empty()) lines += " \"" + ReplaceAll(child->Text(), "\n", "\\n") + '"';
    lines += '\n';
    Describe(*child, depth + 1, lines);
  }
}

}  // namespace

tk::Widget* Driver::Find(std::string_view name) const {
  return FindInside(tk::Root::inst(), Split(name, '/'));
}

std::vector<tk::Widget*> Driver::Widgets() const {
  std::vector<tk::Widget*> widgets;
  CollectFrontToBack(tk::Root::inst(), widgets);
  return widgets;
}

std::string Driver::Tree() const {
  std::string lines;
  Describe(tk::Root::inst(), 0, lines);
  return lines;
}

}  // namespace cabinet
