#pragma once

#include "platform/toolkit/component.h"

namespace cabinet::tk {

class Graph;
class Window;

/// The component that fills the stage and holds the windows.
class Root : public Component {
 public:
  static Root& inst();

  /// From back to front.
  std::vector<Window*> Windows() const;
  /// Null when no window shows.
  Window* TopWindow() const;
  /// The veil behind the topmost modal window.
  Graph* ModalLayer();

  /// Covers everything with `Config::modalWaitPane`, and takes every touch.
  void ShowModalWait();
  void CloseModalWait();
  bool IsModalWaiting() const { return _waitPane && !_waitPane->IsDisposed(); }

  /// Shows a component below `anchor`, and disposes it at the next touch outside it.
  void ShowPopup(Component* popup, const Widget& anchor);

  /// Runs the windows' `OnUpdate`.
  void Update();
  /// Draws from the topmost child that hides all behind it; `behind` is called when none does.
  void DrawScreen(gfx::Canvas& canvas, const Event<gfx::Canvas&>& behind);

 protected:
  void OnChildrenChanged() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  void Restack();

  Handle<Graph> _modalLayer;
  Handle<Component> _waitPane;
  int _firstInView = 0;
  bool _isRestacking = false;
};

}  // namespace cabinet::tk
