/*
 * Reads and writes whole files as bytes, and joins relative paths to a root. A regular file is
 * written as a draft beside the target and then renamed over it, so a failure part-way leaves the
 * old contents alone. Failures come back as an empty optional or false.
 */
#include "platform/base/files.h"

#include <fstream>

#include "platform/base/log.h"

namespace cabinet {
namespace {

namespace fs = std::filesystem;

bool Write(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so an error that shows only then, such as a full disk, still
  // counts below.
  file.close();
  return !file.fail();
}

bool Replace(const fs::path& path, std::string_view bytes) {
  const fs::path draft = fs::path(path) += ".new";
  std::error_code error;
  if (Write(draft, bytes)) {
    fs::rename(draft, path, error);
    if (!error) return true;
  }
  fs::remove(draft, error);
  return false;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // The size is only a guide: the kernel's own files give a wrong one.
  std::string bytes;
  bytes.reserve(size);
  // The last block is usually short: the read fails, yet its bytes are counted, so the loop tests
  // the count. 20000 bytes come as 16384, 3616, then 0.
  for (char block[16384]; file.read(block, sizeof block).gcount() > 0;) {
    bytes.append(block, file.gcount());
  }
  if (file.bad()) return std::nullopt;
  return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  // The error is not looked at, since without the folder the write itself fails.
  fs::create_directories(path.parent_path(), error);

  // A pipe or a device, such as the standard output, is written to rather than replaced.
  const bool isWritten = fs::is_other(path, error) ? Write(path, bytes) : Replace(path, bytes);
  if (!isWritten) Log::Error("@Files can't write {}", path.string());
  return isWritten;
}

std::optional<fs::path> PathInside(const fs::path& root, std::string_view relative) {
  const fs::path path(relative);
  if (path.empty() || path.is_absolute() || relative.find('\0') != relative.npos) {
    return std::nullopt;
  }
  // Steps are compared, not resolved: "a/../b" is refused, while "a..b" passes.
  for (const fs::path& step : path) {
    if (step == "..") return std::nullopt;
  }
  return root / path;
}

}  // namespace cabinet
