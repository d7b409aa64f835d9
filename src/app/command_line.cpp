/*
 * Binds the shared command-line options to the fields of an AppOptions. Parsing writes straight
 * into that object, so it must outlive the parse. An option that is not given leaves its field
 * untouched.
 */
#include "app/command_line.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace cabinet {
namespace {

IVec2 ParseSize(const std::string& text) {
  constexpr int LEAST = 64, MOST = 8192;
  const auto sides = Split(text, 'x');
  // A side that is not a number becomes 0, which the lower limit then refuses.
  const IVec2 size{ParseNumber<int>(sides.front()).value_or(0),
                   ParseNumber<int>(sides.back()).value_or(0)};
  // A size is in range when clamping leaves it unchanged: "32x600" would become 64 by 600 and is
  // refused. The count catches "800", whose front and back are the same part, and "800x600x2",
  // whose middle would go unnoticed.
  if (sides.size() != 2 || size != glm::clamp(size, LEAST, MOST)) {
    throw CLI::ValidationError(
        "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text, LEAST, MOST));
  }
  return size;
}

}  // namespace

void AddAppOptions(CLI::App& program, AppOptions& options) {
  program.failure_message([](const CLI::App* app, const CLI::Error& error) {
    return fmt::format("{}: {}\n", app->get_name(), error.what());
  });
  const auto addFolder = [&](const char* name, std::filesystem::path& path, const char* help) {
    // Captures the caller's path itself, not the parameter, so it stays valid after addFolder
    // returns.
    const auto set = [&path](const std::string& text) { path = text; };
    return program.add_option_function<std::string>(name, set, help)->option_text("DIR");
  };
  addFolder("--data-dir", options.dataFolder, "Where prefs.db lives");
  addFolder("--assets", options.assets, "The resource root")->check(CLI::ExistingDirectory);
  addFolder("--editor-root", options.editorRoot, "Where the editors write (the data folder)");
  program
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
          "The first size of the window")
      ->option_text("WxH");
  program.add_option("--scene", options.scene, "Start in a developer scene")->option_text("NAME");
  program.add_flag("--console", options.console, "Place the on-screen debug console");
  program.add_flag("--quick-start", options.quickStart, "End the splash after a second");
}

}  // namespace cabinet
