#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cabinet {

/// The level editors' files. Paths are relative to the editor root (`--editor-root`), and one that
/// would leave it is refused.
class EditorFiles {
 public:
  /// Replaces the file whole or not at all, making its folder when needed. A failure is logged.
  [[nodiscard]] static bool Write(std::string_view path, std::string_view text);
  /// Nothing when the file cannot be read.
  static std::optional<std::string> Read(std::string_view path);
  /// The names of a folder's files, sorted. Empty when there is no such folder.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace cabinet
