/*
 * Keeps the order of what lies on the screen, where windows, veil, wait pane and popups are all
 * children of the root. `Restack` puts the veil right under the topmost modal window and the wait
 * pane in front; it runs when the children change and after each update. For drawing, `DrawScreen`
 * finds the frontmost child that hides the rest and leaves its index in `_firstInView`, from which
 * `OnDraw` starts.
 */
#include "platform/toolkit/root.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/gfx/canvas.h"
#include "platform/toolkit/config.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/window.h"

namespace cabinet::tk {
namespace {

/// Lays the widget over all of the root, where it takes every touch.
template <class T>
T* Cover(Root& root, T* widget) {
  widget->SetSize(root.Size());
  widget->Follow(Relation::SIZE);
  widget->SetOpaque(true);
  return root.AddChild(widget);
}

}  // namespace

Root& Root::inst() { return Stage::inst().GetRoot(); }

std::vector<Window*> Root::Windows() const {
  std::vector<Window*> windows;
  for (Widget* child : Children()) {
    if (auto* window = dynamic_cast<Window*>(child)) windows.push_back(window);
  }
  return windows;
}

Window* Root::TopWindow() const {
  const std::vector<Window*> windows = Windows();
  return windows.empty() ? nullptr : windows.back();
}

Graph* Root::ModalLayer() {
  if (!_modalLayer || _modalLayer->IsDisposed()) {
    // The handle is set before the layer is added, so a restack set off by the adding finds it and
    // makes no second one. It stays hidden until `Restack` shows it.
    _modalLayer = New<Graph>();
    _modalLayer->name = "modalLayer";
    _modalLayer->SetFill("veil");
    _modalLayer->SetVisible(false);
    Cover(*this, _modalLayer.Get());
  }
  return _modalLayer;
}

void Root::ShowModalWait() {
  if (IsModalWaiting()) return;
  const std::string& url = Config::inst().modalWaitPane;
  Component* pane = url.empty() ? nullptr : Packages::inst().CreateObject(url);
  // With no pane to show, an empty component still holds off the touches.
  _waitPane = pane ? pane : New<Component>();
  Cover(*this, _waitPane.Get());
}

void Root::CloseModalWait() {
  if (_waitPane) _waitPane->Dispose();
}

void Root::ShowPopup(Component* popup, const Widget& anchor) {
  // The popup lives inside a backdrop over the whole root. A touch on the backdrop itself disposes
  // both, while one on a widget in the popup has another target and leaves them.
  Component* backdrop = Cover(*this, New<Component>());
  backdrop->onTouchBegin.Add({backdrop, [backdrop](TouchEvent& touch) {
                                if (touch.target == backdrop) backdrop->Dispose();
                              }});
  // The other way round: when the popup goes by itself, the backdrop must go too, or it would keep
  // taking touches unseen.
  popup->onRemovedFromStage.Add({backdrop, &Object::Dispose});
  const Rect box = anchor.GlobalBox();
  // Moves the popup left or up where it would pass the right or bottom edge: in a root 640 wide, a
  // popup of 200 starts at 440 at the furthest.
  popup->SetCorner(glm::min(GlobalToLocal({box.position.x, box.Max().y}), Size() - popup->Size()));
  backdrop->AddChild(popup);
}

void Root::Update() {
  for (Window* window : Windows()) {
    // The list was made before the loop, so it can still hold a window that an earlier `OnUpdate`
    // took off the stage.
    if (window->IsOnStage()) window->OnUpdate();
  }
  // A window may have become modal while it shows.
  Restack();
}

void Root::OnChildrenChanged() { Restack(); }

void Root::Restack() {
  // Adding the veil or moving a child can lead back here through `OnChildrenChanged`; the flag
  // makes such inner calls return at once.
  if (IsDisposed() || std::exchange(_isRestacking, true)) return;
  const std::vector<Window*> windows = Windows();
  const auto topModal = std::ranges::find_if(windows.rbegin(), windows.rend(), &Window::modal);
  if (topModal != windows.rend()) {
    Graph* veil = ModalLayer();
    const int index = IndexOf(*topModal);
    // Taking the veil out from below the window moves the window down by one. With the veil at 1
    // and the window at 4 it goes to 3; from 5, with the window at 2, it goes to 2 and pushes the
    // window up.
    SetChildIndex(veil, IndexOf(veil) < index ? index - 1 : index);
    veil->SetVisible(true);
  } else if (_modalLayer) {
    _modalLayer->SetVisible(false);
  }
  SetChildIndex(_waitPane, ChildCount());
  _isRestacking = false;
}

void Root::DrawScreen(gfx::Canvas& canvas, const Event<gfx::Canvas&>& behind) {
  const Rect screen{-Position(), Stage::inst().Size()};
  // Ends at -1 when no child hides the screen, which also holds for a root without children. Then
  // the background and `behind` come first, and `OnDraw` raises the index to 0.
  _firstInView = ChildCount() - 1;
  while (_firstInView >= 0 && !ChildAt(_firstInView)->Hides(screen)) --_firstInView;
  if (_firstInView < 0) {
    canvas.Fill(gfx::Paint("background").Resolve());
    behind(canvas);
  }
  Draw(canvas);
}

void Root::OnDraw(gfx::Canvas& canvas) { DrawChildren(canvas, std::max(_firstInView, 0)); }

}  // namespace cabinet::tk
