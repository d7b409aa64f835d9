#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"

namespace cabinet::tk {

/// A component's named states, of which one is selected. The package says what each looks like.
class Controller : public Tracked {
 public:
  Controller(std::string name, std::vector<std::string> pages);

  /// After the page has changed and the component shows it.
  Event<> onChanged;

  const std::string& Name() const { return _name; }
  int PageCount() const { return static_cast<int>(_pages.size()); }
  /// −1 when there is no such page.
  int IndexOf(std::string_view page) const;
  bool HasPage(std::string_view page) const { return IndexOf(page) >= 0; }

  int Index() const { return _index; }
  const std::string& Page() const { return _pages[_index]; }
  /// A page that does not exist is logged, and changes nothing.
  void SetIndex(int index);
  void SetPage(std::string_view page);

 private:
  friend class Builder;

  std::string _name;
  std::vector<std::string> _pages;
  int _index = 0;
  /// The package's own listeners, which come first.
  Event<> _show;
};

}  // namespace cabinet::tk
