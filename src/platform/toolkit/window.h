#pragma once

#include <memory>
#include <vector>

#include "platform/toolkit/component.h"

namespace cabinet::tk {

/// Something that a window needs loaded before it can be built.
class UISource {
 public:
  virtual ~UISource() = default;
  virtual bool IsLoaded() const = 0;
  virtual void Load(Action onLoaded) = 0;
};

/// A component that the root stacks with its like. On its first `Show` it loads its sources and
/// runs `OnInit`; every show then runs `DoShowAnimation`, and every `Hide` `DoHideAnimation`.
class Window : public Component {
 public:
  Window();

  /// While it shows, the root veils all behind it and keeps touches from there.
  bool modal = false;
  bool bringToFrontOnClick;

  void AddUISource(std::unique_ptr<UISource> source);
  /// The window takes the pane's size, and the pane then follows the window's.
  void SetContentPane(Component* pane);
  Component* ContentPane() const { return _contentPane; }
  /// The content pane's child "frame", or null.
  Component* Frame() const;

  void Show();
  void Hide();
  /// Takes it off the root, which runs `OnHide`.
  void HideImmediately();
  void BringToFront();
  bool IsShowing() const { return Parent() != nullptr; }
  bool IsTop() const;

  /// Both keep it so when the screen changes.
  void MakeFullScreen();
  void Center();

 protected:
  virtual void OnInit() {}
  /// An override calls `OnShown` when its animation is over.
  virtual void DoShowAnimation() { OnShown(); }
  virtual void OnShown() {}
  /// An override calls `HideImmediately` when its animation is over.
  virtual void DoHideAnimation() { HideImmediately(); }
  /// Also when it is disposed while showing.
  virtual void OnHide() {}
  /// Once a frame while it shows.
  virtual void OnUpdate() {}

  void OnStageChanged() override;

 private:
  friend class Root;

  void Open();

  std::vector<std::unique_ptr<UISource>> _sources;
  Handle<Component> _contentPane;
  bool _isBuilt = false;
};

}  // namespace cabinet::tk
