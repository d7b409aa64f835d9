/*
 * Echoes a line to standard error as the echo setting allows, calls the writing thread's own
 * listeners, and queues the line if a different thread is hearing. Listeners are kept per thread
 * and need no lock; the queue is shared under its mutex. The hearing thread must call `Deliver`
 * for its listeners to get the queued lines.
 */
#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/log_queue.h"

namespace cabinet {
namespace {

std::atomic echoed = Log::Echo::ALL;
thread_local Event<const LogEntry&> listeners;

/// The lines of other threads, kept for the one that hears them.
struct Queue {
  std::mutex mutex;
  std::optional<std::thread::id> hearer;
  std::vector<LogEntry> entries;
};

// Made on first use, so even a line logged while globals are being set up finds it.
Queue& Queued() {
  static Queue queue;
  return queue;
}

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

  Queue& queue = Queued();
  // Locked only after the listeners have run, since one that writes to the log would come back
  // here and block on its own lock.
  const std::lock_guard lock(queue.mutex);
  // The hearer's own lines have just reached its listeners; queueing them would deliver them
  // twice.
  if (queue.hearer && *queue.hearer != std::this_thread::get_id()) queue.entries.push_back(entry);
}

void LogQueue::Hear() {
  Queue& queue = Queued();
  const std::lock_guard lock(queue.mutex);
  // A new hearer does not inherit the last one's lines, while hearing again on the same thread
  // keeps those waiting.
  if (queue.hearer != std::this_thread::get_id()) queue.entries.clear();
  queue.hearer = std::this_thread::get_id();
}

void LogQueue::StopHearing() {
  Queue& queue = Queued();
  const std::lock_guard lock(queue.mutex);
  if (queue.hearer != std::this_thread::get_id()) return;
  queue.hearer.reset();
  queue.entries.clear();
}

void LogQueue::Deliver() {
  Queue& queue = Queued();
  std::unique_lock lock(queue.mutex);
  if (queue.hearer != std::this_thread::get_id()) return;
  // Lines that arrive during delivery go into the emptied queue and wait for the next call.
  const std::vector<LogEntry> entries = std::exchange(queue.entries, {});
  lock.unlock();
  // A listener may write to the log itself, which takes the lock again.
  for (const LogEntry& entry : entries) listeners(entry);
}

void Log::AddListener(Listener listener) { listeners.Add(std::move(listener)); }
void Log::RemoveListener(const Listener& listener) { listeners.Remove(listener); }
void Log::SetEcho(Echo echo) { echoed = echo; }

}  // namespace cabinet
