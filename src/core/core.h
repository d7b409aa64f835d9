#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "core/single_component.h"
#include "platform/base/log.h"

namespace cabinet {

/// Drives the `TimeManager`, and hosts the routines that belong to no scene:
/// `Core::inst().StartRoutine(Load())`.
class Core : public SingleComponent<Core> {
 public:
  static constexpr char OBJECT_NAME[] = "Core";
  static constexpr bool isDebug = false, isEditor = false;

  /// Any thread may ask, of a `Core` that it was handed.
  bool IsMainThread() const { return std::this_thread::get_id() == _mainThreadID; }

  /// Tries it, with a file that is removed again.
  static bool HasWriteAccessToFolder(const std::filesystem::path& folderPath);

  /// Adds an entry to `RecentLog`, which keeps the last twenty or so.
  void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);
  std::string RecentLog() const;

 private:
  void OnUpdate(float seconds) override;

  std::thread::id _mainThreadID = std::this_thread::get_id();
  std::deque<std::string> _logQueue;
};

}  // namespace cabinet
