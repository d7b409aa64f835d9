#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace cabinet {

/// A new, empty folder that is removed with its contents afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "cabinet-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("can't make " + name);
    _path = name;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace cabinet
