#pragma once

#include <string_view>

#include "platform/toolkit/packages.h"

namespace cabinet::tk {

/// Fills a component from its package item. Each mistake is reported, and costs only the attribute
/// or element that it is in. A copy stays usable for as long as the component lives.
class Builder {
 public:
  Builder(Component& root, const PackageItem& item) : _root(root), _item(item) {}

  /// The toolkit's own class for the item's root element.
  static Component* NewPlain(const PackageItem& item);

  void Build();

 private:
  class Pages;
  struct Condition;

  void AddController(const XmlNode& element);
  void AddTransition(const XmlNode& element);
  void AddChildren(Component& parent, const XmlNode& element);
  Widget* NewChild(const XmlNode& element) const;
  void SetUpChild(Component& parent, Widget& child, const XmlNode& element);
  void SetProperties(Widget& widget, const XmlNode& element) const;
  void SetProperty(Widget& widget, const XmlNode& element, std::string_view name,
                   std::string_view value) const;
  void Connect(Widget& child, const XmlNode& element);
  void FollowPages(Widget& widget, const XmlNode& element, Vec2 naturalSize);

  Condition ParseCondition(std::string_view controller, std::string_view pages) const;
  /// "ctrlA:X,Y;ctrlB:!Z".
  std::vector<Condition> ParseConditions(std::string_view text) const;
  /// Calls `show` now, and whenever one of the conditions' controllers changes its page.
  static void Watch(const std::vector<Condition>& conditions, const Action& show);
  /// Runs `step`, and reports a `DataError` from it at the element.
  void Guard(const XmlNode& element, auto step) const;

  Component& _root;
  const PackageItem& _item;
};

}  // namespace cabinet::tk
