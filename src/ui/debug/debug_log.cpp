/*
 * Keeps log entries with the time they arrived, a count for each type, and the type that colours
 * the alert. `Add` brings all three up to date; `Clear` empties only the first two.
 */
#include "ui/debug/debug_log.h"

#include "core/time_tool.h"

namespace cabinet {
namespace {

DebugLog::Type TypeOf(LogType type) {
  switch (type) {
    case LogType::INFO: return DebugLog::Type::Info;
    case LogType::WARNING: return DebugLog::Type::Warning;
    case LogType::ASSERTION: return DebugLog::Type::Fatal;
    default: return DebugLog::Type::Error;
  }
}

}  // namespace

Color DebugLog::ColorOf(Type type) {
  if (type == Type::Info) return Color::WHITE;
  return Color::Rgb(type == Type::Warning ? 0xFFD83D : 0xFF5A5A);
}

void DebugLog::Add(const LogEntry& entry) {
  const Type type = TypeOf(entry.type);
  _entries.push_back({TimeTool::UtcsecondToMDYHMS(TimeTool::GetUtcSecond(), "HH:mm:ss"), type,
                      entry.message, entry.stackTrace});
  ++_counts[static_cast<int>(type)];
  if (Count(Type::Warning) > 0) _alert = Type::Warning;
  // Tested last, so that while errors are counted a later warning cannot lower the alert.
  if (Count(Type::Error) > 0) _alert = Type::Error;
}

void DebugLog::Clear() {
  _entries.clear();
  _counts = {};
}

}  // namespace cabinet
