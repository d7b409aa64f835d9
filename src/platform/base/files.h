#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cabinet {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file whole or not at all, making its folder when needed. A failure is logged.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// `root / relative`, or nothing when `relative` is empty, is absolute or has a ".." step. Every
/// path that comes from data or from the player goes through here.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root,
                                                std::string_view relative);

}  // namespace cabinet
