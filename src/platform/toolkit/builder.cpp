/*
 * Builds a component's widgets from its XML and keeps them in step with the pages of its
 * controllers. `Build` makes the controllers first, then the children, then the root's own
 * properties and rules, and last the transitions, because later steps look up what earlier ones
 * made. Page rules become conditions, and `Watch` ties an action to every controller they name.
 * Data errors are caught per element or attribute and reported, so one mistake doesn't stop the
 * rest from being built.
 */
#include "platform/toolkit/builder.h"

#include <algorithm>

#include "platform/base/data_error.h"
#include "platform/base/ordered_map.h"
#include "platform/base/strings.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/layout.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/property.h"
#include "platform/toolkit/text_field.h"

namespace cabinet::tk {
namespace {

/// Components inside components, deeper than any that does not contain itself.
constexpr int DEEPEST_NESTING = 16;

// Counts the builds under way, one inside another. It is kept outside `Builder` so that the
// builders of nested components share it.
struct Nesting {
  int depth = 0;
};

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// The three others are taken up elsewhere: controllers and transitions by `Build`, rules by
// `FollowPages`.
bool IsWidget(const XmlNode& element) {
  return !IsOneOf(element.name, {"controller", "transition", "when"});
}

/// What comes back on the pages that no `when` speaks of, for an element that has no value.
std::string_view DefaultValue(const XmlNode& element, std::string_view name) {
  if (IsOneOf(name, {"visible", "touchable", "enabled"})) return "true";
  if (IsOneOf(name, {"alpha", "scale"})) return "1";
  if (IsOneOf(name, {"rotation", "offset", "radius", "dash"})) return "0";
  if (IsOneOf(name, {"fill", "stroke", "shadow"})) return "none";
  if (IsOneOf(name, {"text", "src"})) return "";
  if (name == "color") return element.name == "image" ? "#FFFFFF" : "ink";
  if (name == "strokeWidth") return "4";
  if (name == "shadowDepth") return "6";
  if (name == "font") return "26";
  throw DataError(fmt::format("\"{}\" needs a value for the other pages", name));
}

// A rect keeps the graph as it is made. The other shapes are chosen here, before `SetProperties`
// applies the element's attributes to them.
Graph* NewGraph(const XmlNode& element) {
  auto* graph = New<Graph>();
  if (element.name == "ellipse") graph->DrawEllipse({});
  if (element.name == "arc") graph->SetArc(0, 360);
  if (element.name == "polygon") graph->DrawPolygon({{Vec2()}}, {});
  if (element.name == "line" || element.name == "graph") graph->Clear();
  return graph;
}

}  // namespace

// Catches data errors only. What the step did before it failed stays done, and when guards are
// nested the innermost one reports, so the outer step carries on.
void Builder::Guard(const XmlNode& element, auto step) const {
  try {
    step();
  } catch (const DataError& error) {
    _item.Report(element, error.what());
  }
}

/// A controller, and on which of its pages something holds.
struct Builder::Condition {
  // Every condition must hold, while within one condition any of its marked pages will do. An
  // empty list holds.
  static bool AllHold(const std::vector<Condition>& conditions) {
    return std::ranges::all_of(conditions, [](auto& c) { return c.pages[c.controller->Index()]; });
  }

  Controller* controller;
  // One flag per page, by the controller's own index. It is sized when parsed, so the number of
  // pages must not change afterwards.
  std::vector<bool> pages;
};

/// One element's `when` rules, applied to its widget.
class Builder::Pages {
 public:
  Pages(const Builder& builder, Widget& widget, const XmlNode& element, Vec2 naturalSize)
      : _builder(builder), _widget(widget), _element(element), _naturalSize(naturalSize) {}

  // An attribute named after one of the root's controllers is a condition, and any other is a
  // value to show. The rule is stored last, so one that throws on the way takes no effect.
  void Add(const XmlNode& when) {
    Rule rule{&when};
    for (const auto& [name, value] : when.attributes) {
      if (_builder._root.FindController(name)) {
        rule.conditions.push_back(_builder.ParseCondition(name, value));
      } else {
        // Called just for its exception. `Show` asks for defaults outside a guard, so a name
        // without one must be turned away here.
        if (!IsLayoutAttribute(name) && !_element.Find(name)) DefaultValue(_element, name);
        // Starts from the element's own value, which has been applied by now, so the first `Show`
        // touches only what a rule changes.
        _shown[name] = _element.Find(name);
      }
    }
    Require(!rule.conditions.empty(), "it names no controller");
    conditions.insert(conditions.end(), rule.conditions.begin(), rule.conditions.end());
    _rules.push_back(std::move(rule));
  }

  /// Sets only what differs from the page before, so that what code has set is left alone.
  void Show() {
    bool hasMoved = false;
    for (auto& [name, shown] : _shown) {
      const std::string* value = ValueOf(name);
      // Compares addresses, not text: a value is the same when it comes from the same attribute.
      // Null stands for the default.
      if (std::exchange(shown, value) == value) continue;
      if (IsLayoutAttribute(name)) {
        // Layout values depend on one another, so they are applied together, once, after the loop.
        hasMoved = true;
      } else {
        _builder.SetProperty(_widget, _element, name,
                             value ? *value : DefaultValue(_element, name));
      }
    }
    if (hasMoved) _builder.Guard(_element, [&] { Move(); });
  }

  std::vector<Condition> conditions;

 private:
  struct Rule {
    const XmlNode* when;
    std::vector<Condition> conditions;
  };

  const std::string* ValueOf(std::string_view name) const {
    // Goes backwards, so of two rules that hold and set the same name, the one written later wins.
    // With none, the element's own value returns.
    for (auto rule = _rules.rbegin(); rule != _rules.rend(); ++rule) {
      const std::string* value = rule->when->Find(name);
      if (value && Condition::AllHold(rule->conditions)) return value;
    }
    return _element.Find(name);
  }

  void Move() const {
    const auto valueOf = [&](std::string_view name) { return ValueOf(name); };
    // The root is sized directly instead of being laid out in a parent. `Build` has refused a root
    // without w or h, so both lookups find a value.
    if (&_widget == &_builder._root) {
      _widget.SetSize(
          {Property{"w", *valueOf("w")}.Number(), Property{"h", *valueOf("h")}.Number()});
    } else if (Component* parent = _widget.Parent()) {
      ApplyLayout(_widget, parent->Size(), _naturalSize, valueOf);
      parent->OnChildrenChanged();
    }
  }

  // Held by value, since the controllers' actions keep this object after `Build` has returned. The
  // element, the rules and `_shown` point into the XML, which has to stay in place as long.
  Builder _builder;
  Widget& _widget;
  const XmlNode& _element;
  Vec2 _naturalSize;
  std::vector<Rule> _rules;
  OrderedMap<std::string_view, const std::string*> _shown;
};

Component* Builder::NewPlain(const PackageItem& item) {
  const std::string& kind = item.xml.name;
  if (kind == "label") return New<Label>();
  if (kind == "button") return New<Button>();
  if (kind == "combobox") return New<ComboBox>();
  if (kind == "progress") return New<ProgressBar>();
  if (kind == "slider") return New<Slider>();
  if (kind == "scrollbar") return New<ScrollBar>();
  // Reports the kind but still falls through to a plain component, so the caller gets an object
  // either way.
  if (kind != "component") item.Report(item.xml, fmt::format("no root can be a <{}>", kind));
  return New<Component>();
}

void Builder::Build() {
  const XmlNode& xml = _item.xml;
  int& depth = Instance<Nesting>().depth;
  // Depths 0 to 15 are let in, so sixteen builds can nest and the seventeenth is reported.
  if (depth >= DEEPEST_NESTING) return _item.Report(xml, "it contains itself");
  if (!xml.Find("w") || !xml.Find("h")) return _item.Report(xml, "the root needs w and h");
  // Raised after both early returns, which therefore leave the count alone.
  ++depth;

  _root.SetOpaque(true);
  Guard(xml, [&] {
    _root.SetSize({Property{"w", xml.Get("w")}.Number(), Property{"h", xml.Get("h")}.Number()});
  });
  for (const XmlNode& element : xml.children) {
    if (element.name == "controller") Guard(element, [&] { AddController(element); });
  }
  AddChildren(_root, xml);
  SetProperties(_root, xml);
  // The natural size is left empty because a root is never laid out by it.
  FollowPages(_root, xml, {});
  // Transitions come last because one whose condition already holds plays at once, and needs the
  // finished widgets.
  for (const XmlNode& element : xml.children) {
    if (element.name == "transition") Guard(element, [&] { AddTransition(element); });
  }
  --depth;
}

void Builder::AddController(const XmlNode& element) {
  std::vector<std::string> pages;
  for (std::string_view page : Split(element.Get("pages"), ',')) pages.emplace_back(Trim(page));
  Controller& controller = *_root._controllers.emplace_back(
      new Controller(std::string(element.Get("name")), std::move(pages)));
  if (const std::string* page = element.Find("page")) {
    Require(controller.HasPage(*page), "no page \"{}\"", *page);
    // No rule watches the controller yet, so this just sets the page that the first run of each
    // action will see.
    controller.SetPage(*page);
  }
}

void Builder::AddTransition(const XmlNode& element) {
  Transition* transition =
      _root._transitions
          .emplace_back(new Transition(_root, std::string(element.Get("name")), &_item, &element))
          .get();
  const std::string* on = element.Find("on");
  if (!on) return;
  const auto conditions = ParseConditions(*on);
  // `held` starts as false, so conditions that are met from the outset play the transition on the
  // first run, and unmet ones do nothing.
  Watch(conditions, {transition, [=, held = false]() mutable {
                       const bool holds = Condition::AllHold(conditions);
                       if (std::exchange(held, holds) == holds) return;
                       holds ? transition->Play() : transition->Stop();
                     }});
}

void Builder::AddChildren(Component& parent, const XmlNode& element) {
  for (const XmlNode& inner : element.children) {
    if (!IsWidget(inner)) continue;
    Guard(inner, [&] { SetUpChild(parent, *NewChild(inner), inner); });
  }
}

Widget* Builder::NewChild(const XmlNode& element) const {
  const std::string& kind = element.name;
  if (IsOneOf(kind, {"rect", "ellipse", "arc", "polygon", "line", "graph"}))
    return NewGraph(element);
  if (kind == "text") return New<TextField>();
  if (kind == "input") return New<TextInput>();
  if (kind == "group") return New<Group>();
  if (kind == "list") return New<List>();
  if (kind == "image") {
    auto* image = New<Image>();
    // Set ahead of the other attributes, because `SetUpChild` asks for the natural size before it
    // applies them.
    SetProperty(*image, element, "src", element.Get("src"));
    return image;
  }
  Require(kind == "use", "no child can be a <{}>", kind);
  const std::string url = Property{"src", element.Get("src"), _item.package}.Url();
  Component* component = Packages::inst().CreateObject(url);
  Require(component, "no component {}", url);
  return component;
}

void Builder::SetUpChild(Component& parent, Widget& child, const XmlNode& element) {
  child.name = element.Get("name");
  // Taken before layout can resize the child, and handed on to the page rules, which lay it out
  // again from the same size.
  const Vec2 naturalSize = child.NaturalSize();
  // Has a guard of its own, so a child with a faulty layout is still added.
  Guard(element, [&] {
    ApplyLayout(child, parent.Size(), naturalSize,
                [&](std::string_view name) { return element.Find(name); });
  });
  parent.AddChild(&child);
  // Comes after the layout, as the inner children are placed by this child's size. Their
  // controllers are still looked up in the root.
  if (IsOneOf(element.name, {"group", "list"}))
    AddChildren(static_cast<Component&>(child), element);
  SetProperties(child, element);
  FollowPages(child, element, naturalSize);
  Connect(child, element);
}

void Builder::SetProperties(Widget& widget, const XmlNode& element) const {
  for (const auto& [name, value] : element.attributes) {
    // These are no widget properties: the name, source and ties to pages or siblings are read by
    // `SetUpChild`, `NewChild` and `Connect`.
    if (IsOneOf(name, {"name", "src", "show", "selects", "for", "behaviour"})) continue;
    if (!IsLayoutAttribute(name)) SetProperty(widget, element, name, value);
  }
}

void Builder::SetProperty(Widget& widget, const XmlNode& element, std::string_view name,
                          std::string_view value) const {
  Guard(element, [&] {
    Require(widget.SetProperty({name, value, _item.package}), "a <{}> has no \"{}\"", element.name,
            name);
  });
}

void Builder::Connect(Widget& child, const XmlNode& element) {
  if (const std::string* show = element.Find("show")) {
    const auto conditions = ParseConditions(*show);
    Watch(conditions, {&child, [=, &child] { child.SetOnPage(Condition::AllHold(conditions)); }});
  }
  if (const std::string* page = element.Find("selects")) {
    auto* button = dynamic_cast<Button*>(&child);
    Require(button, "only a button selects a page");
    // For `tab:2`, parsing finds the controller and throws if it or its page 2 is missing. The
    // text after the colon is then the page to select.
    button->SetPageToSelect(*ParseConditions(*page)[0].controller, Split(*page, ':')[1]);
  }
  if (const std::string* sibling = element.Find("for")) {
    auto* bar = dynamic_cast<ScrollBar*>(&child);
    auto* scrolling = _root.FindChild<Component>(*sibling);
    Require(bar && scrolling, "\"for\" ties a scroll bar to a child written before it");
    bar->Attach(*scrolling);
  }
}

void Builder::FollowPages(Widget& widget, const XmlNode& element, Vec2 naturalSize) {
  std::shared_ptr<Pages> pages;
  for (const XmlNode& when : element.children) {
    if (when.name != "when") continue;
    // One object serves all the rules of an element, and it is shared so that the action works
    // from one record of what is shown, whichever controller runs it.
    if (!pages) pages = std::make_shared<Pages>(*this, widget, element, naturalSize);
    Guard(when, [&] { pages->Add(when); });
  }
  if (pages) Watch(pages->conditions, {&widget, [pages] { pages->Show(); }});
}

Builder::Condition Builder::ParseCondition(std::string_view name, std::string_view pages) const {
  Controller* controller = _root.FindController(name);
  Require(controller, "no controller \"{}\"", name);
  const bool isNegated = pages.starts_with('!');
  // Starts with all flags equal to the negation and flips the named ones. With pages a, b, c, both
  // `!b` and `a,c` give true, false, true. The mark must be the first character and covers the
  // whole list.
  Condition condition{controller, std::vector<bool>(controller->PageCount(), isNegated)};
  for (std::string_view page : Split(pages.substr(isNegated), ',')) {
    const int index = controller->IndexOf(Trim(page));
    Require(index >= 0, "{} has no page \"{}\"", name, page);
    condition.pages[index] = !isNegated;
  }
  return condition;
}

// `tab:1,2;mode:!edit` holds while tab is on page 1 or 2 and mode is on any page but edit.
std::vector<Builder::Condition> Builder::ParseConditions(std::string_view text) const {
  std::vector<Condition> conditions;
  for (std::string_view part : Split(text, ';')) {
    const auto halves = Split(part, ':');
    Require(halves.size() == 2, "\"{}\" is not controller:pages", part);
    conditions.push_back(ParseCondition(Trim(halves[0]), halves[1]));
  }
  return conditions;
}

void Builder::Watch(const std::vector<Condition>& conditions, const Action& show) {
  for (const Condition& condition : conditions) condition.controller->_show.Add(show);
  // Runs the action once straight away, so the widget fits the starting pages without waiting for
  // a change.
  show();
}

}  // namespace cabinet::tk
