/*
 * Locates the assets directory, resolves resource names to files below it and lets go of resources
 * that nobody holds. Audio clips and plain texts get their readers here as well.
 */
#include "platform/engine/resources.h"

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace cabinet::engine {
namespace {

namespace fs = std::filesystem;

// Climbs from the executable: for /opt/app/bin/game it tries /opt/app/bin/assets, then
// /opt/app/assets, and so on up to /assets. If the link can't be read, the path is empty, the loop
// is skipped and the working directory's "assets" is used.
fs::path FindRoot() {
  std::error_code error;
  for (fs::path place = fs::read_symlink("/proc/self/exe", error); place.has_relative_path();) {
    place = place.parent_path();
    if (fs::is_directory(place / "assets", error)) return place / "assets";
  }
  return "assets";
}

}  // namespace

Asset<host::AudioClip> ResourceKind<host::AudioClip>::Read(std::string_view name,
                                                           const fs::path& file) {
  return std::make_shared<host::AudioClip>(std::string(name), file);
}

Asset<TextAsset> TextAsset::Read(std::string_view, const fs::path& file) {
  if (auto text = ReadFile(file)) return std::make_shared<TextAsset>(std::move(*text));
  Log::Error("@Resources can't read {}", file.string());
  return nullptr;
}

Resources::Resources() : _root(FindRoot()) {}

// Clears the cache because the same name may now mean another file. Assets held elsewhere live on.
void Resources::SetRoot(fs::path root) {
  _root = std::move(root);
  _loaded.clear();
}

// A count of 1 means that the cache is the last holder. Dropping a material may free its texture,
// so passes repeat until one removes nothing.
void Resources::UnloadUnused() {
  // One resource may have been the last holder of another.
  while (std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; })) {
  }
}

// The first extension with a regular file wins; an empty path means that none was found.
fs::path Resources::FindFile(std::string_view path, std::span<const char* const> extensions) const {
  for (const char* extension : extensions) {
    const auto file = PathInside(_root, std::string(path) + extension);
    if (std::error_code error; file && fs::is_regular_file(*file, error)) return *file;
  }
  return {};
}

}  // namespace cabinet::engine
