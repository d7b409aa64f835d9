/*
 * Gives labels, buttons and combo boxes their behaviour, on top of children and a controller found
 * by fixed names. Press and selection are two flags, and a change to either goes through one
 * routine that picks the controller page to show. A tap plays its sound first, then flips the
 * selection, then moves a linked controller, and only then tells the listeners. A combo box makes
 * its popup anew each time it opens.
 */
#include "platform/toolkit/button.h"

#include <utility>

#include "platform/toolkit/config.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/property.h"
#include "platform/toolkit/root.h"
#include "platform/toolkit/text_field.h"
#include "platform/tween/tween.h"

namespace cabinet::tk {
namespace {

/// A button dips by this many units along its longer side, but by no more than a tenth.
constexpr float DIP_UNITS = 12;

}  // namespace

std::string Label::Title() const {
  if (const auto* inner = FindChild<Label>("title")) return inner->Title();
  const Widget* title = FindChild("title");
  return title ? title->Text() : "";
}

void Label::SetTitle(std::string title) {
  if (auto* inner = FindChild<Label>("title")) return inner->SetTitle(std::move(title));
  if (auto* field = FindChild<TextField>("title")) field->SetText(std::move(title));
}

bool Label::SetProperty(const Property& property) {
  if (property.name == "title") {
    SetTitle(property.Translated());
  } else if (property.name == "icon") {
    Widget* icon = FindChild("icon");
    return icon && icon->SetProperty({"src", property.value, property.package});
  } else {
    return Component::SetProperty(property);
  }
  return true;
}

Button::Button() { SetOpaque(true); }

void Button::SetSelected(bool selected) {
  _selected = selected;
  ShowState();
}

// The page is looked up once, so its index stays fixed. For an unknown page it is −1, which no
// controller's index equals. The listener also runs once at the end, to match the page already
// showing.
void Button::SetPageToSelect(Controller& controller, std::string_view page) {
  const int index = controller.IndexOf(page);
  const Action follow(this,
                      [this, &controller, index] { SetSelected(controller.Index() == index); });
  _mode = Mode::RADIO;
  _selectPage = {&controller, [&controller, index] { controller.SetIndex(index); }};
  controller.onChanged.Add(follow);
  follow();
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(_pressed, pressed) == pressed) return;
  ShowState();
  if (!_dips) return;
  // A button whose longer side is 240 shrinks to 1 − 12/240 = 0.95; at 60 it would reach 0.8 and
  // stops at 0.9. The 1 in the inner maximum prevents a division by zero.
  const float dipped = std::max(0.9f, 1 - DIP_UNITS / std::max({Width(), Height(), 1.f}));
  KillTween(_dipTween);
  _dipTween = TweenValue(this, pressed ? 1 : dipped, pressed ? dipped : 1, pressed ? 0.06f : 0.15f,
                         [this](float dip) { SetDip(dip); });
}

void Button::Activate() {
  Config::inst().PlaySound(_sound.value_or(Config::inst().buttonSound));
  // A selected radio button stays selected, so a tap on it ends after the sound.
  if (_mode == Mode::PLAIN || (_mode == Mode::RADIO && _selected)) return;
  SetSelected(!_selected);
  _selectPage();
  onChanged();
}

void Button::ShowState() {
  Controller* state = FindController("button");
  if (!state) return;
  // A page that the controller lacks is passed over: pressed and selected without "down" shows
  // "selected".
  for (auto [applies, page] :
       {std::pair{_pressed, "down"}, {_selected, "selected"}, {true, "up"}}) {
    if (applies && state->HasPage(page)) return state->SetPage(page);
  }
}

void Button::OnStageChanged() {
  Label::OnStageChanged();
  if (!IsOnStage()) SetPressed(false);
}

bool Button::SetProperty(const Property& property) {
  if (property.name == "mode") {
    _mode = static_cast<Mode>(property.Choice({"plain", "toggle", "radio"}));
  } else if (property.name == "selected") {
    SetSelected(property.Flag());
  } else if (property.name == "sound") {
    // An empty string still counts as set, so it silences the button instead of falling back to
    // the configured sound.
    _sound = property.value == "none" ? "" : property.value;
  } else if (property.name == "dip") {
    _dips = property.Flag();
  } else {
    return Label::SetProperty(property);
  }
  return true;
}

ComboBox::ComboBox() { onClick.Add({this, &ComboBox::Open}); }

void ComboBox::SetItems(std::vector<std::string> items) {
  _items = std::move(items);
  SetSelectedIndex(0);
}

void ComboBox::SetSelectedIndex(int index) {
  // Out of range becomes −1 with an empty title, which is also where SetItems ends up with an
  // empty list.
  _selectedIndex = index >= 0 && index < std::ssize(_items) ? index : -1;
  SetTitle(_selectedIndex < 0 ? "" : _items[index]);
}

void ComboBox::Open() {
  Component* popup = Packages::inst().CreateObject(_dropdown);
  if (!popup) return;
  if (auto* list = popup->FindChild<List>("list")) {
    list->SetItemRenderer<Label>({this, [this](int i, Label* item) { item->SetTitle(_items[i]); }});
    list->SetItemCount(static_cast<int>(_items.size()));
    list->SetSelectedIndex(_selectedIndex);
    list->onClickItem.Add({this, [this, popup](int index) {
                             popup->Dispose();
                             SetSelectedIndex(index);
                             onChosen();
                           }});
  }
  Root::inst().ShowPopup(popup, *this);
}

bool ComboBox::SetProperty(const Property& property) {
  if (property.name != "dropdown") return Button::SetProperty(property);
  _dropdown = property.Url();
  return true;
}

}  // namespace cabinet::tk
