#pragma once

#include <string_view>

#include "platform/base/delegate.h"

namespace cabinet {

/// Adds each UI package to the toolkit once, and drops packages when the app restarts.
class UITool {
 public:
  static constexpr char UI_DIR[] = "UI/";

  /// `onComplete` runs before this returns, also for a package that cannot be read. The first
  /// request decides whether the package is dropped on a restart.
  static void LoadUIPackage(std::string_view packageName, const Action& onComplete,
                            bool needDisposeWhenRestart = true, std::string_view dirOffset = {});
  static void LoadUIPackage(std::string_view packageName, bool needDisposeWhenRestart = true);

  static void RemovePackage(std::string_view packageName);
  /// Removes those that are to be dropped on a restart.
  static void RemoveAllPackage();
};

}  // namespace cabinet
