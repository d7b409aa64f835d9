/*
 * Reads the command line into AppOptions, runs the desktop app and turns a DataError into a
 * message and a failing exit code.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/desktop.h"
#include "platform/base/data_error.h"

int main(int argc, char** argv) {
  CLI::App program("A cabinet of logic puzzles", "puzzle-cabinet");
  cabinet::AppOptions options;
  cabinet::AddAppOptions(program, options);
  // The macro returns from main itself on a help request or a bad argument, so the app is not
  // started then.
  CLI11_PARSE(program, argc, argv);

  try {
    cabinet::RunOnDesktop(options);
  } catch (const cabinet::DataError& error) {
    std::cerr << "puzzle-cabinet: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
