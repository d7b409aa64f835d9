#pragma once

#include <string>

#include "platform/base/delegate.h"
#include "platform/base/format.h"

namespace cabinet {

enum class LogType { ERROR, ASSERTION, WARNING, INFO, EXCEPTION };

struct LogEntry {
  LogType type;
  std::string message;
  /// Where it happened, when that is known.
  std::string stackTrace;
};

/// The app's log: written to standard error and handed to listeners. Any thread may write. A
/// listener hears what its own thread writes, and what others write only through `LogQueue`.
class Log {
 public:
  using Listener = Delegate<void(const LogEntry&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write({LogType::INFO, fmt::format(pattern, std::forward<Args>(args)...)});
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write({LogType::WARNING, fmt::format(pattern, std::forward<Args>(args)...)});
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write({LogType::ERROR, fmt::format(pattern, std::forward<Args>(args)...)});
  }
  static void Write(const LogEntry& entry);

  static void AddListener(Listener listener);
  static void RemoveListener(const Listener& listener);

  /// What goes to standard error; listeners hear everything all the same.
  enum class Echo { ALL, PROBLEMS, NOTHING };
  static void SetEcho(Echo echo);
};

}  // namespace cabinet
