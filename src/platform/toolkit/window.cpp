/*
 * Showing and hiding work through the parent. `Show` adds the window to the root, and reaching the
 * stage leads to `Open`, which loads the sources, builds the window once and starts its animation.
 * Leaving the stage by any route runs `OnHide`.
 */
#include "platform/toolkit/window.h"

#include <utility>

#include "platform/toolkit/config.h"
#include "platform/toolkit/root.h"

namespace cabinet::tk {

Window::Window() : bringToFrontOnClick(Config::inst().bringWindowToFrontOnClick) {}

void Window::AddUISource(std::unique_ptr<UISource> source) {
  _sources.push_back(std::move(source));
}

void Window::SetContentPane(Component* pane) {
  RemoveChild(_contentPane);
  _contentPane = pane;
  if (!pane) return;
  // Sized before the pane becomes a child that follows, or the pane would grow by the window's
  // change as well.
  SetSize(pane->Size());
  pane->Follow(Relation::SIZE);
  AddChild(pane);
}

Component* Window::Frame() const {
  return _contentPane ? _contentPane->FindChild<Component>("frame") : nullptr;
}

void Window::Show() { Root::inst().AddChild(this); }

void Window::Hide() {
  if (IsShowing()) DoHideAnimation();
}

void Window::HideImmediately() { RemoveFromParent(); }

void Window::BringToFront() {
  if (Parent()) Parent()->SetChildIndex(this, Parent()->ChildCount());
}

bool Window::IsTop() const { return Root::inst().TopWindow() == this; }

void Window::MakeFullScreen() {
  SetCorner({});
  SetSize(Root::inst().Size());
  Follow(Relation::SIZE);
}

void Window::Center() {
  SetCenter(Root::inst().Size() / 2.f);
  Follow(Relation::CENTER);
}

void Window::OnStageChanged() {
  Component::OnStageChanged();
  if (IsOnStage()) return Open();
  OnHide();
}

// Each source calls back here once loaded, so they load one at a time, in the order added. A
// window hidden meanwhile stops at the first check; `OnInit` may hide it too, hence the second.
void Window::Open() {
  if (!IsOnStage()) return;
  for (const auto& source : _sources) {
    if (!source->IsLoaded()) return source->Load({this, &Window::Open});
  }
  if (!std::exchange(_isBuilt, true)) OnInit();
  if (IsOnStage()) DoShowAnimation();
}

}  // namespace cabinet::tk
