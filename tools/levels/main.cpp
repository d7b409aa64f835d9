/*
 * Parses the command line, runs one command on the named game or on the whole lobby, and turns the
 * outcome into the exit code. Describe binds the options to an Arguments object, which parsing
 * fills and Execute then reads. A failed proof comes back as false and other failures of a command
 * as exceptions; main turns both into a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <thread>

#include "levels/commands.h"
#include "platform/engine/resources.h"

namespace cabinet::levels {
namespace {

struct Arguments {
  std::string assets = engine::Resources::inst().Root();
  std::string game;
  std::string path;
  VerifyOptions verify{.jobs = static_cast<int>(std::thread::hardware_concurrency())};
};

GameName NamedGame(const std::string& name) {
  const auto game = EnumFromName<GameName>(name);
  Require(game && game != GameName::DEF, "{} is not a game", name);
  return *game;
}

void Describe(CLI::App& app, Arguments& arguments) {
  // Subcommands inherit these settings when they are added, so this has to come first. Falling
  // through lets --assets stand after the command as well as before it.
  app.require_subcommand(1)->fallthrough();
  app.failure_message([](const CLI::App* program, const CLI::Error& error) {
    // With no command given, the list of commands replaces the library's message. A missing GAME
    // after gather keeps the library's own words.
    const bool hasCommand = !program->get_subcommands().empty();
    return fmt::format("cabinet-levels: {}\n",
                       hasCommand || error.get_name() != "RequiredError"
                           ? error.what()
                           : "the commands are generate, verify, gather and rate");
  });
  app.add_option("--assets", arguments.assets, "The resource root")->check(CLI::ExistingDirectory);

  const char* anyGame = "A game, such as ONE_LINE; by default every game in the lobby";
  app.add_subcommand("generate", "Write the shipped level files again")
      ->add_option("GAME", arguments.game, anyGame);

  auto* verify = app.add_subcommand("verify", "Prove each shipped level");
  verify->add_option("GAME", arguments.game, anyGame);
  verify->add_flag("--play", arguments.verify.play, "Also win each level by touch");
  verify->add_option("--jobs", arguments.verify.jobs, "Processes to use")
      ->check(CLI::Range(1, 256));

  auto* gather = app.add_subcommand("gather", "Merge an editor's level files into the mode files");
  gather->add_option("GAME", arguments.game, "The game")->required();
  gather->add_option("DIR", arguments.path, "The editor's folder")->required();

  auto* rate = app.add_subcommand("rate", "Measure levels, printing one JSON object for each");
  rate->add_option("GAME", arguments.game, "The game")->required();
  rate->add_option("FILE", arguments.path, "One level text a line; - for standard input")
      ->required();
}

void RateFile(GameName game, const std::string& path) {
  if (path == "-") return Rate(game, std::cin, std::cout);
  std::ifstream file(path);
  // On some systems a directory opens as a stream without an error, so it is ruled out separately.
  Require(file && !std::filesystem::is_directory(path), "can't read {}", path);
  Rate(game, file, std::cout);
}

bool Execute(const std::string& command, const Arguments& arguments) {
  const Shelf shelf(arguments.assets);
  // Code that reads through Resources must see the same root as the shelf, which --assets may have
  // changed.
  engine::Resources::inst().SetRoot(shelf.Assets());
  bool passed = true;
  for (GameName game :
       arguments.game.empty() ? shelf.LobbyGames() : std::vector{NamedGame(arguments.game)}) {
    if (command == "generate") Generate(shelf, game, std::cout);
    // This does not short-circuit, so the games after a failed one are still verified.
    if (command == "verify") passed &= Verify(shelf, game, arguments.verify, std::cout);
    if (command == "gather") Gather(shelf, game, arguments.path, std::cout);
    if (command == "rate") RateFile(game, arguments.path);
  }
  return passed;
}

}  // namespace
}  // namespace cabinet::levels

int main(int argc, char** argv) {
  using namespace cabinet;
  CLI::App app("Makes and proves the levels of Puzzle Cabinet", "cabinet-levels");
  levels::Arguments arguments;
  levels::Describe(app, arguments);
  // Returns from main at once after a parse error or a request for help.
  CLI11_PARSE(app, argc, argv);

  Log::SetEcho(Log::Echo::PROBLEMS);
  bool passed = false;
  try {
    // Parsing has made sure that there is one subcommand to take. If Execute throws, passed stays
    // false and the games still to come are not run.
    passed = levels::Execute(app.get_subcommands().front()->get_name(), arguments);
  } catch (const std::runtime_error& error) {
    std::cerr << "cabinet-levels: " << error.what() << '\n';
  }
  TearDownAll();
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
