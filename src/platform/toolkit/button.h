#pragma once

#include <optional>
#include <string>

#include "platform/gfx/palette.h"
#include "platform/toolkit/component.h"

namespace cabinet::tk {

/// A component with a title and an icon: its children named "title" and "icon", if it has them.
class Label : public Component {
 public:
  std::string Title() const;
  void SetTitle(std::string title);

  bool SetProperty(const Property& property) override;
};

/// Dips while pressed and clicks. Its controller "button", if it has one, shows whichever of the
/// pages "down", "selected" and "up" applies first.
class Button : public Label {
 public:
  /// A tap flips a toggle, and only ever selects a radio button.
  enum class Mode { PLAIN, TOGGLE, RADIO };

  Button();

  /// A tap changed `IsSelected`. It comes before `onClick`.
  Event<> onChanged;

  bool IsSelected() const { return _selected; }
  void SetSelected(bool selected);
  /// Makes it a tab: a tap selects the page, and it is selected while the page is.
  void SetPageToSelect(Controller& controller, std::string_view page);

  bool SetProperty(const Property& property) override;

 protected:
  void OnStageChanged() override;

 private:
  friend class TouchRouter;

  void SetPressed(bool pressed);
  /// What a tap does before the listeners hear of it.
  void Activate();
  void ShowState();

  Mode _mode = Mode::PLAIN;
  bool _selected = false, _pressed = false, _dips = true;
  std::optional<std::string> _sound;
  Action _selectPage;
  Handle<Tween> _dipTween;
};

/// A button that opens a list to choose from. `dropdown` names the component that pops up, whose
/// child "list" holds labels or buttons.
class ComboBox : public Button {
 public:
  ComboBox();

  /// The player chose an item.
  Event<> onChosen;

  void SetItems(std::vector<std::string> items);
  /// −1 for none.
  int SelectedIndex() const { return _selectedIndex; }
  void SetSelectedIndex(int index);

  bool SetProperty(const Property& property) override;

 private:
  void Open();

  std::vector<std::string> _items;
  int _selectedIndex = -1;
  std::string _dropdown;
};

}  // namespace cabinet::tk
