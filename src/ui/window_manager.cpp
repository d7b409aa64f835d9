/*
 * Keeps the registry of window records and the list of windows made from them. Open looks up the
 * record, refuses a window in transition, and then shows a kept one again or makes a new one;
 * Close finds windows by uuid and hands them to BeginClosing. The state is kept in the window
 * alone: LiveWindows drops what is disposed or CLOSED, and StateOf asks the window itself. An id
 * must be registered before it can be opened.
 */
#include "ui/window_manager.h"

#include <algorithm>
#include <map>

#include "platform/base/log.h"
#include "platform/base/singleton.h"
#include "ui/window_extend.h"

namespace cabinet {
namespace {

using State = WindowExtend::State;

struct WindowTables {
  std::map<WindowId, WindowInfo> registry;
  /// Oldest first. Each knows its own state, so one that is disposed leaves nothing behind.
  std::vector<Handle<WindowExtend>> instances;
};

WindowTables& Tables() { return Instance<WindowTables>(); }

std::vector<WindowExtend*> LiveWindows() {
  auto& instances = Tables().instances;
  // Prunes and then returns a copy, so callers can walk it while windows are opened or closed and
  // the list changes.
  std::erase_if(instances, [](WindowExtend* window) {
    return !window || window->IsDisposed() || window->state() == State::CLOSED;
  });
  return {instances.begin(), instances.end()};
}

WindowExtend* FindLive(auto matches) {
  const auto windows = LiveWindows();
  const auto found = std::ranges::find_if(windows, matches);
  return found == windows.end() ? nullptr : *found;
}

State StateOf(WindowId windowId) {
  // Multi-open windows are reported as CLOSED, since one id cannot stand for the states of
  // several; so Open neither refuses nor reuses them.
  const WindowExtend* window = WindowManager::GetWindow(windowId);
  return window && !window->windowInfo().multiOpen ? window->state() : State::CLOSED;
}

/// Logs the refusal when the window is in the middle of opening or closing.
bool IsBusy(WindowId windowId, std::string_view request) {
  const State state = StateOf(windowId);
  if (state != State::OPENING && state != State::CLOSING) return false;
  Log::Warning("@WindowManager can't {} {} window {}", request,
               state == State::OPENING ? "opening" : "closing", windowId);
  return true;
}

}  // namespace

void WindowManager::Register(WindowInfo info) {
  const WindowId id = info.windowId;
  if (!Tables().registry.emplace(id, std::move(info)).second) {
    Log::Warning("@WindowManager registered {}", id);
  }
}

const WindowInfo* WindowManager::GetWindowInfo(WindowId windowId) {
  const auto& registry = Tables().registry;
  if (const auto found = registry.find(windowId); found != registry.end()) return &found->second;
  Log::Warning("@WindowManager unregister {}", windowId);
  return nullptr;
}

const WindowInfo* WindowManager::GetWindowInfo(std::type_index windowType) {
  // Goes in id order, so when ids share a class the lowest id wins.
  for (const auto& [id, info] : Tables().registry) {
    if (info.windowType == windowType) return &info;
  }
  return nullptr;
}

void WindowManager::Open(WindowId windowId, Action onOpened, WindowValues values) {
  Log::Info("Open1: {}", windowId);
  const WindowInfo* info = GetWindowInfo(windowId);
  if (!info || IsBusy(windowId, "open")) return;

  if (IsOpened(windowId)) {
    // Past IsBusy the state can only be OPENED here: the window is either on the stage or hidden
    // and kept.
    WindowExtend* kept = GetWindow(windowId);
    if (kept->IsShowing()) {
      return Log::Warning("@WindowManager window has added into stage {}", windowId);
    }
    kept->BeginOpening(std::move(onOpened));
    // The constructor does not run again, so the values reach a kept window only through ReShow.
    return kept->ReShow(values);
  }

  WindowExtend* window = info->createWindow(values);
  if (!window) {
    return Log::Error("@WindowManager the values do not fit the constructor of {}", windowId);
  }
  window->Attach(*info);
  // Listed before Show, because the opening callbacks may run inside it and look the window up.
  Tables().instances.emplace_back(window);
  window->BeginOpening(std::move(onOpened));
  window->Show();
}

void WindowManager::Close(WindowId windowId, bool onlyHideWhenClose) {
  // Each uuid is looked up again, so a window that went away through the closing of another is
  // skipped.
  for (const std::string& uuid : GetWindows(windowId)) Close(uuid, onlyHideWhenClose);
}

void WindowManager::Close(std::string_view uuid, bool onlyHideWhenClose) {
  WindowExtend* window = GetWindow(uuid);
  if (!window) return;
  Log::Info("Close1: {}", window->windowId());
  if (!IsBusy(window->windowId(), "close")) window->BeginClosing(onlyHideWhenClose);
}

void WindowManager::CloseAllWindow() {
  // Hidden windows that were kept are live too, and are disposed here.
  for (const WindowExtend* window : LiveWindows()) Close(window->uuid());
}

void WindowManager::CloseAllWindowWithout(WindowId id) {
  for (const WindowExtend* window : LiveWindows()) {
    if (window->windowId() != id) Close(window->uuid());
  }
}

WindowExtend* WindowManager::GetWindow(std::string_view uuid) {
  return FindLive([&](const WindowExtend* window) { return window->uuid() == uuid; });
}

WindowExtend* WindowManager::GetWindow(WindowId windowId) {
  return FindLive([&](const WindowExtend* window) { return window->windowId() == windowId; });
}

std::vector<std::string> WindowManager::GetWindows(WindowId windowId) {
  std::vector<std::string> uuids;
  for (const WindowExtend* window : LiveWindows()) {
    if (window->windowId() == windowId) uuids.push_back(window->uuid());
  }
  return uuids;
}

bool WindowManager::IsOpened(WindowId windowId) {
  // A window counts as opened until it has left, so this and IsClosing can both be true.
  return StateOf(windowId) == State::OPENED || IsClosing(windowId);
}

bool WindowManager::IsOpening(WindowId windowId) { return StateOf(windowId) == State::OPENING; }

bool WindowManager::IsClosing(WindowId windowId) { return StateOf(windowId) == State::CLOSING; }

bool WindowManager::HasWindowInStage() {
  // Kept windows off the stage do not count; multi-open ones do, unlike in the three queries
  // above.
  return FindLive([](const WindowExtend* window) { return window->IsOnStage(); });
}

}  // namespace cabinet
