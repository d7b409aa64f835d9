/*
 * Runs a script line by line: the first word picks a command from the table, the number of
 * remaining words is checked, and the command gets them along with the driver and the output. A
 * data error from any of these steps gains the number of its line and ends the run.
 */
#include "driver/script.h"

#include <algorithm>
#include <istream>

#include "platform/base/strings.h"

namespace cabinet {
namespace {

template <class T>
T Bounded(std::string_view word, T least) {
  constexpr T MOST = 1'000'000;
  const auto number = ParseNumber<T>(word);
  Require(number && *number >= least && *number <= MOST, "\"{}\" is not a usable number", word);
  return *number;
}

void RunLine(std::string_view text, const std::vector<ScriptCommand>& commands, Driver& driver,
             std::ostream& out) {
  const std::string_view name = text.substr(0, text.find(' '));
  const auto command = std::ranges::find(commands, name, &ScriptCommand::name);
  Require(command != commands.end(), "there is no command \"{}\"", name);

  // The text and the words are views into the line being read, so a command must not keep them
  // after it returns.
  ScriptLine line{driver, out, Trim(text.substr(name.size()))};
  line.words = Split(line.text, ' ');
  // Two spaces in a row make an empty word, which would upset the count below.
  std::erase(line.words, "");
  Require(line.words.size() >= command->leastWords && line.words.size() <= command->mostWords,
          "write it as \"{}\"", Trim(fmt::format("{} {}", name, command->usage)));
  command->run(line);
}

}  // namespace

// The type of the limit picks the number's type: a float from -1e6 here, an int from 0 in the next
// method.
float ScriptLine::Number(std::size_t index) const { return Bounded(words[index], -1e6f); }

int ScriptLine::Whole(std::size_t index) const { return Bounded(words[index], 0); }

void RunScript(std::istream& script, const std::vector<ScriptCommand>& commands, Driver& driver,
               std::ostream& out) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    // The name and the words are split at spaces only.
    std::ranges::replace(line, '\t', ' ');
    const std::string_view text = Trim(line);
    if (text.empty() || text.starts_with('#')) continue;
    try {
      RunLine(text, commands, driver, out);
    } catch (const DataError& error) {
      throw DataError(fmt::format("line {}: {}", number, error.what()));
    }
    out.flush();
  }
}

}  // namespace cabinet
