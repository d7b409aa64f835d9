#pragma once

#include <filesystem>
#include <string>

#include "platform/base/singleton.h"

namespace cabinet::host {

/// The running app: what it is called, where it may write, and how it was started.
struct Process : Singleton<Process> {
  /// Asks for an orderly quit at the end of the frame.
  void Quit() { isQuitRequested = true; }

  std::string productName = "Puzzle Cabinet";
  std::string companyName = "Puzzle Cabinet";
  std::string version = "1.0.0";

  /// Empty, like `editorRoot`, when no app is running.
  std::filesystem::path dataFolder;
  /// Where the level editors write.
  std::filesystem::path editorRoot;
  /// Whether the first scene is to hold the debug console.
  bool showConsole = false;
  /// Whether the outside services are to be reported ready at once.
  bool quickStart = false;
  bool isQuitRequested = false;
};

}  // namespace cabinet::host
