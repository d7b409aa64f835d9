/*
 * Keeps a table of the packages added so far, so that a repeated load only runs its callback and
 * the removal of an unknown name does nothing.
 */
#include "ui/ui_tool.h"

#include <fmt/core.h>

#include <map>
#include <string>

#include "platform/toolkit/packages.h"

namespace cabinet {
namespace {

/// By name, whether the package is dropped on a restart.
struct LoadedPackages : std::map<std::string, bool> {};

}  // namespace

void UITool::LoadUIPackage(std::string_view packageName, const Action& onComplete,
                           bool needDisposeWhenRestart, std::string_view dirOffset) {
  if (Instance<LoadedPackages>().emplace(packageName, needDisposeWhenRestart).second) {
    tk::Packages::inst().Add(fmt::format("{}{}{}", UI_DIR, dirOffset, packageName));
  }
  onComplete();
}

void UITool::LoadUIPackage(std::string_view packageName, bool needDisposeWhenRestart) {
  LoadUIPackage(packageName, Action(), needDisposeWhenRestart);
}

void UITool::RemovePackage(std::string_view packageName) {
  if (Instance<LoadedPackages>().erase(std::string(packageName))) {
    tk::Packages::inst().Remove(packageName);
  }
}

void UITool::RemoveAllPackage() {
  // Walks a copy, as RemovePackage erases from the table itself; the copy also keeps the name
  // alive while it is being removed.
  for (const auto& [name, isDropped] : LoadedPackages(Instance<LoadedPackages>())) {
    if (isDropped) RemovePackage(name);
  }
}

}  // namespace cabinet
