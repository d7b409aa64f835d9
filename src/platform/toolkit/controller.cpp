/*
 * Switches a component between named pages, telling the package's own listeners before the outside
 * ones, and only when the index really changes.
 */
#include "platform/toolkit/controller.h"

#include <algorithm>

#include "platform/base/log.h"

namespace cabinet::tk {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : _name(std::move(name)), _pages(std::move(pages)) {
  // One unnamed page stands in for an empty list, so that index 0, where each controller starts,
  // is valid.
  if (_pages.empty()) _pages.emplace_back();
}

int Controller::IndexOf(std::string_view page) const {
  const auto found = std::ranges::find(_pages, page);
  return found == _pages.end() ? -1 : static_cast<int>(found - _pages.begin());
}

void Controller::SetIndex(int index) {
  if (index < 0 || index >= PageCount()) {
    Log::Error("@Controller {} has no page number {}", _name, index);
  } else if (index != _index) {
    _index = index;
    _show();
    onChanged();
  }
}

void Controller::SetPage(std::string_view page) {
  if (HasPage(page)) return SetIndex(IndexOf(page));
  Log::Error("@Controller {} has no page \"{}\"", _name, page);
}

}  // namespace cabinet::tk
