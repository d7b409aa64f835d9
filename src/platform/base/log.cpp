#include "platform/base/log.h"

#include <atomic>
#include <cstdio>

#include "platform/base/event.h"

namespace cabinet {
namespace {

std::atomic echoed = Log::Echo::ALL;
thread_local Event<const LogEntry&> listeners;

const char* Prefix(LogType type) {
  if (type == LogType::INFO) return "";
  return type == LogType::WARNING ? "warning: " : "error: ";
}

}  // namespace

void Log::Write(const LogEntry& entry) {
  if (echoed == Echo::ALL || (echoed == Echo::PROBLEMS && entry.type != LogType::INFO)) {
    std::fprintf(stderr, "%s%s\n", Prefix(entry.type), entry.message.c_str());
  }
  listeners(entry);
}

void Log::AddListener(Listener listener) { listeners.Add(std::move(listener)); }
void Log::RemoveListener(const Listener& listener) { listeners.Remove(listener); }
void Log::SetEcho(Echo echo) { echoed = echo; }

}  // namespace cabinet
