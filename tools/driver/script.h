#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/data_error.h"

namespace cabinet {

class Driver;

/// One line of a script, as its command sees it. A word that is not what is asked for throws a
/// `DataError`.
struct ScriptLine {
  float Number(std::size_t index) const;
  int Whole(std::size_t index) const;
  template <NamedEnum E>
  E Enumerator(std::size_t index) const {
    const auto value = EnumFromName<E>(words[index]);
    Require(value.has_value(), "\"{}\" is not a known name", words[index]);
    return *value;
  }

  Driver& driver;
  std::ostream& out;
  /// What follows the command's name: in one piece, and word by word.
  std::string_view text;
  std::vector<std::string_view> words;
};

struct ScriptCommand {
  static constexpr std::size_t MANY = 1000;

  std::string_view name;
  /// Its arguments, as the help shows them.
  std::string_view usage;
  std::size_t leastWords, mostWords;
  /// Fails by throwing a `DataError`.
  std::function<void(const ScriptLine&)> run;
};

/// Every command that needs no more than the app.
std::vector<ScriptCommand> AppCommands();

/// Runs one command a line, skipping empty lines and those that begin with "#". The first that
/// fails ends it with a `DataError` that names the line.
void RunScript(std::istream& script, const std::vector<ScriptCommand>& commands, Driver& driver,
               std::ostream& out);

}  // namespace cabinet
