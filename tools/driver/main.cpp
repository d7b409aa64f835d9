/*
 * Turns the command line into a script and driver options, then runs the script on a new driver.
 * The table of commands is built before parsing, because the help lists the same commands that the
 * run will look up. A bad option ends the program inside the parser, and a runtime error during
 * the run is printed and gives a failing exit code.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "driver/driver.h"
#include "driver/script.h"
#include "levels/play.h"
#include "platform/base/strings.h"

namespace cabinet {
namespace {

// The program stores these callbacks and runs them while it parses, so the options have to outlive
// the parsing.
void AddDriverOptions(CLI::App& program, DriverOptions& options) {
  const auto setSeed = [&options](const std::string& text) {
    const auto seed = ParseNumber<std::uint64_t>(text);
    if (!seed) throw CLI::ValidationError("--seed", text + " is not a whole number from 0");
    options.seed = *seed;
  };
  const auto setDate = [&options](const std::string& text) {
    const auto date = host::DateTime::ParseDate(text);
    if (!date) throw CLI::ValidationError("--date", text + " is not a date as YYYY-MM-DD");
    options.date = *date;
    // Comes after the assignment above, which replaces the whole date and would overwrite the
    // hour.
    options.date.hour = host::Calendar::DEFAULT_START.hour;
  };
  const auto setLanguage = [&options](const std::string& text) {
    const auto language = host::LanguageFromName(text);
    if (!language) {
      throw CLI::ValidationError("--device-language", text + " is not a name such as French");
    }
    options.language = *language;
  };
  AddAppOptions(program, options);
  program.add_option_function<std::string>("--seed", setSeed, "Seeds the random source")
      ->option_text("N");
  program.add_option_function<std::string>("--date", setDate, "The day of the launch")
      ->option_text("YYYY-MM-DD");
  program.add_option_function<std::string>("--device-language", setLanguage, "Such as Arabic")
      ->option_text("NAME");
}

std::string Help(const std::vector<ScriptCommand>& commands) {
  std::string help = "Commands, one a line:";
  for (const auto& command : commands)
    help += fmt::format("\n  {} {}", command.name, command.usage);
  return help;
}

void Run(const std::string& path, const std::vector<ScriptCommand>& commands,
         const DriverOptions& options) {
  std::ifstream file(path);
  // A directory may open as a stream without an error and would then pass for an empty script. For
  // "-" the state of the file doesn't matter, since it is not read.
  Require(path == "-" || (file && !std::filesystem::is_directory(path)), "can't read {}", path);
  Driver driver(options);
  RunScript(path == "-" ? std::cin : file, commands, driver, std::cout);
}

}  // namespace
}  // namespace cabinet

int main(int argc, char** argv) {
  using namespace cabinet;
  std::vector<ScriptCommand> commands = AppCommands();
  // Takes no words, hence 0 and 0 for the least and the most.
  commands.push_back(
      {"solve", "", 0, 0, [](const ScriptLine& line) { levels::Solve(line.driver); }});

  CLI::App program("Runs Puzzle Cabinet from a script, with no display", "cabinet-drive");
  std::string script;
  DriverOptions options;
  program.add_option("SCRIPT", script, "A file of commands; - for standard input")->required();
  program.footer(Help(commands));
  AddDriverOptions(program, options);
  // This macro returns from main by itself after a bad option or a request for help, so nothing
  // below it runs then.
  CLI11_PARSE(program, argc, argv);

  try {
    Run(script, commands, options);
  } catch (const std::runtime_error& error) {
    std::cerr << "cabinet-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
