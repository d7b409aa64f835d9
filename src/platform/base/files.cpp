#include "platform/base/files.h"

#include <fstream>

#include "platform/base/log.h"

namespace cabinet {
namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  const fs::path draft = fs::path(path) += ".new";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;

  fs::remove(draft, error);
  Log::Error("@Files can't write {}", path.string());
  return false;
}

std::optional<fs::path> PathInside(const fs::path& root, std::string_view relative) {
  const fs::path path(relative);
  if (path.empty() || path.is_absolute() || relative.find('\0') != relative.npos) {
    return std::nullopt;
  }
  for (const fs::path& step : path) {
    if (step == "..") return std::nullopt;
  }
  return root / path;
}

}  // namespace cabinet
