/*
 * Probes folders for write access, keeps a short log in memory and passes each frame's time to the
 * TimeManager.
 */
#include "core/core.h"

#include <fstream>

#include "core/time_manager.h"
#include "platform/base/random.h"

namespace cabinet {
namespace {

constexpr std::size_t MAX_LOG_ENTRIES = 20;

}  // namespace

bool Core::HasWriteAccessToFolder(const std::filesystem::path& folderPath) {
  const auto probe = folderPath / fmt::format("{:016x}.tmp", Instance<Random>().Next());
  // The flush brings a write error to light before good() is asked. The temporary stream closes as
  // the statement ends, so the file is no longer open when it is removed.
  const bool written = (std::ofstream(probe) << "1" << std::flush).good();
  std::error_code error;
  // The removal stands first so that it also runs after a failed write.
  return std::filesystem::remove(probe, error) && written;
}

// Trimming comes before adding: at most 20 entries remain, then one joins, or two for an
// exception, so the queue can reach 22.
void Core::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
  while (_logQueue.size() > MAX_LOG_ENTRIES) _logQueue.pop_front();
  _logQueue.push_back(fmt::format("\n[{}] : {}", type, logString));
  if (type == LogType::EXCEPTION) _logQueue.push_back(fmt::format("\n{}", stackTrace));
}

std::string Core::RecentLog() const {
  std::string text;
  for (const std::string& entry : _logQueue) text += entry;
  return text;
}

void Core::OnUpdate(float seconds) { TimeManager::Update(seconds); }

}  // namespace cabinet
