#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/vector.h"

namespace cabinet {

/// How the app is started. What is left empty takes its default.
struct AppOptions {
  /// Where `prefs.db` lives. It has no default: each program chooses its own.
  std::filesystem::path dataFolder;
  std::filesystem::path assets;
  /// Where the level editors write; by default the data folder.
  std::filesystem::path editorRoot;
  /// Of the screen, in pixels.
  std::optional<IVec2> size;
  /// A developer scene to start in.
  std::string scene;
  bool console = false;
  bool quickStart = false;
};

}  // namespace cabinet
