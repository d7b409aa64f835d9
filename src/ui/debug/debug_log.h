#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/log.h"

namespace cabinet {

/// What the debug console has heard of the log.
class DebugLog {
 public:
  enum class Type { Info, Warning, Error, Fatal };
  static constexpr int TYPE_COUNT = 4;

  struct LogData {
    std::string time;
    Type type;
    std::string message, stackTrace;
  };

  static Color ColorOf(Type type);

  void Add(const LogEntry& entry);
  /// Keeps the `AlertColor`.
  void Clear();

  const std::vector<LogData>& Entries() const { return _entries; }
  int Count(Type type) const { return _counts[static_cast<int>(type)]; }
  /// White until there is a warning or an error, and never white again.
  Color AlertColor() const { return ColorOf(_alert); }

 private:
  std::vector<LogData> _entries;
  std::array<int, TYPE_COUNT> _counts{};
  Type _alert = Type::Info;
};

}  // namespace cabinet
