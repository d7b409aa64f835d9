/*
 * Carries a window through its life, from loading its package to leaving the stage. WindowManager
 * attaches the registry record, sets the opening callback and shows the window; OnInit then builds
 * skin, layout, veil and frame. Closing goes through BeginClosing and the hide animation to
 * OnHide, which either keeps the window as OPENED for a later ReShow or disposes it.
 */
#include "ui/window_extend.h"

#include "core/message.h"
#include "core/time_manager.h"
#include "core/util/platform_tool.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/host/input.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/root.h"
#include "platform/toolkit/timers.h"
#include "platform/tween/tween.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

/// The window's package, which is loaded when the window is first shown.
class WindowResource final : public tk::UISource {
 public:
  explicit WindowResource(std::string fileName) : _fileName(std::move(fileName)) {}

  bool IsLoaded() const override { return _loaded; }
  void Load(Action onLoaded) override {
    UITool::LoadUIPackage(_fileName);
    _loaded = true;
    onLoaded();
  }

 private:
  std::string _fileName;
  bool _loaded = false;
};

std::string NewUuid() {
  // A source of its own, so that opening a window never changes the games' luck.
  struct UuidRandom : Random {};
  Random& random = Instance<UuidRandom>();
  return fmt::format("{:016x}{:016x}", random.Next(), random.Next());
}

}  // namespace

WindowExtend::WindowExtend() : _uuid(NewUuid()) { bringToFrontOnClick = false; }

// Must come before the first Show, since OnInit takes the skin from the record. The pointer stays
// good as more windows are registered, because a std::map does not move its entries.
void WindowExtend::Attach(const WindowInfo& info) {
  _windowInfo = &info;
  name = EnumName(info.windowId);
  AddUISource(std::make_unique<WindowResource>(info.packageName));
}

void WindowExtend::BeginOpening(Action whenOpened) {
  _state = State::OPENING;
  _whenOpened = std::move(whenOpened);
}

// CLOSING is set before Hide, because without a fade Hide gets to OnHide at once, and that sets
// the final state. A kept window that is already off the stage is disposed directly, with no
// OnHide and no onClosed.
void WindowExtend::BeginClosing(bool onlyHide) {
  onlyHideWhenClose = onlyHide;
  if (IsShowing()) {
    _state = State::CLOSING;
    Hide();
  } else if (!onlyHide) {
    Dispose();
  }
}

void WindowExtend::Close() { WindowManager::Close(_uuid); }

void WindowExtend::ReShow(const WindowValues&) {
  InitModalLayer();
  Show();
}

void WindowExtend::OnCloseBtnClick() { Close(); }

void WindowExtend::OnModalLayerClick() {
  if (closeWhenClickModal) WindowManager::Close(_uuid, onlyHideWhenClose);
}

void WindowExtend::OnInit() {
  tk::Window::OnInit();
  SetContentPane(_windowInfo->createSkin());
  InitLayout();
  InitModalLayer();
  InitFrame();
}

void WindowExtend::InitLayout() {
  if (fitType == FitScreen::FullScreen) {
    MakeFullScreen();
  } else if (fitType == FitScreen::Center) {
    Center();
  } else {
    Log::Warning("@WindowExtend unhandle fitType {}", fitType);
  }
}

void WindowExtend::InitModalLayer() {
  // OnHide disposes the veil, so ReShow has to make a new one for each later showing.
  if (!useModal || _modalLayer) return;
  tk::Root& root = tk::Root::inst();
  tk::Graph* layer = _modalLayer = AddChildAt(New<tk::Graph>(), 0);
  layer->name = "ModalLayer";
  layer->DrawRect(Color::BLACK.WithAlpha(modalAlpha));
  layer->SetOpaque(true);
  // Centres the veil in the window's own coordinates: in a window of 600 by 400, a veil of 1000 by
  // 800 spans x from -200 to 800.
  layer->onSizeChanged.Add({this, [this, layer] { layer->SetCenter(Size() / 2.f); }});
  layer->SetSize(root.Size());
  layer->Follow(tk::Relation::CENTER);
  layer->AddRelation(&root, tk::Relation::SIZE);
}

void WindowExtend::InitFrame() {
  const tk::Component* frame = Frame();
  if (!frame) return;
  if (auto* close = frame->FindChild("btnClose")) {
    close->onClick.Add({this, &WindowExtend::OnCloseBtnClick});
  }
  auto* bangs = frame->FindChild("imgBangs");
  if (bangs && fitType == FitScreen::FullScreen) bangs->SetHeight(PlatformTool::BangsHeight());
}

void WindowExtend::OnShown() {
  tk::Window::OnShown();
  // Hooked up only now, so a click during the fade-in does not close the window.
  if (_modalLayer) _modalLayer->onClick.Add({this, &WindowExtend::OnModalLayerClick});
}

void WindowExtend::OnUpdate() {
  tk::Window::OnUpdate();
  if (closeWhenEscape && host::Input::inst().GetKeyDown(host::Key::ESCAPE) && IsTop()) {
    WindowManager::Close(_uuid, onlyHideWhenClose);
  }
}

void WindowExtend::OnHide() {
  tk::Window::OnHide();
  const WindowSettings& settings = WindowSettings::inst();
  if (playAudio) SoundTool::inst().PlaySoundEffect(settings.closeAudio);
  // Open makes a new window each time for such an id, and would never show a kept one again.
  if (onlyHideWhenClose && _windowInfo->multiOpen) {
    Log::Error("@WindowExtend multi open window must be dispose when close!");
    onlyHideWhenClose = false;
  }
  if (_modalLayer) std::exchange(_modalLayer, nullptr)->Dispose();
  tk::Timers::inst().Remove({this, &WindowExtend::OnStandFadeOut});
  StopFading();

  // Copied, and the state set, before the callbacks: a listener may open or close this window
  // again, which changes the flag.
  const bool isKept = onlyHideWhenClose;
  _state = isKept ? State::OPENED : State::CLOSED;
  onClosed();
  settings.calleeWindowClose();
  if (!isKept) Dispose();
}

void WindowExtend::OnDispose() {
  onOpened.Clear();
  onClosed.Clear();
  Message::RemoveListeners(this);
  TimeManager::Remove(this);
  tk::Timers::inst().RemoveOwner(this);
  tk::Window::OnDispose();
}

}  // namespace cabinet
