/*
 * Reads, writes and lists files under the editor root. Each call first passes its path through
 * Resolve, and goes on to the disk only when that gives a path.
 */
#include "core/editor_files.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/host/process.h"

namespace cabinet {
namespace {

std::optional<std::filesystem::path> Resolve(std::string_view path) {
  auto resolved = PathInside(host::Process::inst().editorRoot, path);
  if (!resolved) Log::Error("@EditorFiles \"{}\" is outside the editor root", path);
  return resolved;
}

}  // namespace

bool EditorFiles::Write(std::string_view path, std::string_view text) {
  const auto file = Resolve(path);
  return file && WriteFile(*file, text);
}

std::optional<std::string> EditorFiles::Read(std::string_view path) {
  const auto file = Resolve(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> EditorFiles::List(std::string_view folder) {
  const auto path = Resolve(folder);
  if (!path) return {};
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened sets the error code and gives the end iterator, so the loop is
  // skipped and the list stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(*path, error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

}  // namespace cabinet
