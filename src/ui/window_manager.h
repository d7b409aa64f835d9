#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ui/window_info.h"

namespace cabinet {

/// Opens, closes and keeps track of every window. A request that clashes with a window's state is
/// refused with a warning, and changes nothing. Windows may open and close others at any time.
class WindowManager {
 public:
  /// An id that is registered already keeps its first record.
  static void Register(WindowInfo info);
  /// Null, after a warning, for an id that is not registered.
  static const WindowInfo* GetWindowInfo(WindowId windowId);
  /// The first record with that window class, or null.
  static const WindowInfo* GetWindowInfo(std::type_index windowType);

  /// Makes and shows the window. The values must have exactly the types of the sample values in its
  /// row of the window table, though a literal will do for a `std::string`.
  ///
  ///     WindowManager::Open(WindowId::CONFIRM, text, Action{this, &Board::Reset});
  template <class... Values>
  static void Open(WindowId windowId, Values... values) {
    Open(windowId, Action(), WindowValues{Payload(std::move(values))...});
  }
  /// `onOpened` runs between the window's `OnInit` and its `OnShown`.
  static void Open(WindowId windowId, Action onOpened, WindowValues values);

  /// Closes every window of the id. One that is only hidden is kept for the next `Open`.
  static void Close(WindowId windowId, bool onlyHideWhenClose = false);
  static void Close(std::string_view uuid, bool onlyHideWhenClose = false);
  static void CloseAllWindow();
  static void CloseAllWindowWithout(WindowId id);

  /// Null when there is none.
  static WindowExtend* GetWindow(std::string_view uuid);
  static WindowExtend* GetWindow(WindowId windowId);
  /// The uuids of the id's windows, oldest first.
  static std::vector<std::string> GetWindows(WindowId windowId);

  /// These three know only the windows of which there can be just one.
  static bool IsOpened(WindowId windowId);
  static bool IsOpening(WindowId windowId);
  static bool IsClosing(WindowId windowId);
  static bool HasWindowInStage();
};

}  // namespace cabinet
