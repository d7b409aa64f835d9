#pragma once

#include <string>

#include "core/sound_tool.h"
#include "platform/toolkit/window.h"
#include "platform/tween/ease.h"
#include "ui/window_info.h"

namespace cabinet {
namespace tk {
class Graph;
}

enum class FitScreen { None, Center, FullScreen };
enum class FadeInType { None, ScaleIn, UpIn, DownIn, LeftIn, RightIn };
enum class FadeOutType { None, ScaleOut, UpOut, DownOut, LeftOut, RightOut };

/// What all windows share.
struct WindowSettings : Singleton<WindowSettings> {
  float fadeInDuration = 0.5f;
  float fadeOutDuration = 0.3f;
  /// For the windows that have `playAudio`.
  SoundClip openAudio, closeAudio;
  Action calleeWindowOpen, calleeWindowClose;
};

/// Base of every screen and dialog; see docs/windows.md. Only the `WindowManager` makes one.
///
/// The constructor keeps its values and sets `modal` and `fitType`. `OnInit` calls the base's
/// first, takes `Skin<T>()` and adds listeners. `OnDispose` calls the base's last, which takes back
/// the window's `Message` listeners, its toolkit timers, and the `TimeManager` timers tagged with
/// it.
class WindowExtend : public tk::Window {
 public:
  /// A window that is hidden but kept is `OPENED`.
  enum class State { OPENING, OPENED, CLOSING, CLOSED };

  WindowExtend();

  /// Fired before `OnShown`, and after the window has left the stage.
  Event<> onOpened, onClosed;

  /// These two are known from `OnInit` on.
  const WindowInfo& windowInfo() const { return *_windowInfo; }
  WindowId windowId() const { return _windowInfo->windowId; }
  const std::string& uuid() const { return _uuid; }
  State state() const { return _state; }
  bool isTopWindow() const { return IsTop(); }
  /// The window's own veil, while it has one.
  tk::Graph* modalLayer() const { return _modalLayer; }

  /// Closes and disposes it.
  virtual void Close();

 protected:
  /// The content pane, as the skin class of the window's row in the window table.
  template <std::derived_from<tk::Component> T>
  T* Skin() const {
    return dynamic_cast<T*>(ContentPane());
  }

  /// Shows a window that was kept again.
  virtual void ReShow(const WindowValues& values);
  /// A click on the child "btnClose" of the skin's child "frame". Calls `Close`.
  virtual void OnCloseBtnClick();
  virtual void OnModalLayerClick();
  /// A hook for a toolkit timer that must not outlast the showing.
  virtual void OnStandFadeOut() {}

  void OnInit() override;
  void DoShowAnimation() override;
  void OnShown() override;
  void OnUpdate() override;
  void DoHideAnimation() override;
  void OnHide() override;
  void OnDispose() override;

  FitScreen fitType = FitScreen::Center;
  /// Whether it brings a veil of its own, in place of the one that `modal` asks the root for.
  bool useModal = false;
  float modalAlpha = 0.4f;
  bool closeWhenClickModal = false;
  /// Whether the back key closes it while it is on top.
  bool closeWhenEscape = false;
  /// Whether the back key and the veil only hide it; set anew by every close.
  bool onlyHideWhenClose = false;
  bool playAudio = false;
  FadeInType fadeInType = FadeInType::None;
  FadeOutType fadeOutType = FadeOutType::None;
  Ease fadeInEase = Ease::BACK_OUT, fadeOutEase = Ease::BACK_IN;

 private:
  friend class WindowManager;

  void Attach(const WindowInfo& info);
  void BeginOpening(Action whenOpened);
  void BeginClosing(bool onlyHide);
  void InitLayout();
  void InitModalLayer();
  void InitFrame();
  void StopFading();

  const WindowInfo* _windowInfo = nullptr;
  std::string _uuid;
  State _state = State::OPENING;
  Action _whenOpened;
  tk::Graph* _modalLayer = nullptr;
  Handle<Tween> _fadeTweener, _moveTweener;
};

}  // namespace cabinet
