/*
 * Gives driver scripts their commands. `AppCommands` returns a table in which each row holds a
 * name, its usage, the least and greatest number of words, and a handler. A handler reads its
 * words from the `ScriptLine`, works that line's driver and prints any answer to its `out`.
 */
#include <ostream>

#include "driver/driver.h"
#include "driver/sample_window.h"
#include "driver/script.h"
#include "platform/base/strings.h"
#include "platform/host/prefs.h"
#include "platform/toolkit/root.h"
#include "platform/toolkit/window.h"

namespace cabinet {
namespace {

using Line = const ScriptLine&;

void Wait(Line line) {
  // A negative time would otherwise run no frames and pass unnoticed.
  Require(line.Number(0) >= 0, "time does not run backwards");
  line.driver.Wait(line.Number(0));
}

void Tap(Line line) {
  if (line.words.size() == 1) return line.driver.Tap(line.words[0]);
  line.driver.Tap(Vec2(line.Number(0), line.Number(1)));
}

void Drag(Line line) {
  // With five words, the last round of the loop would read a sixth that is not there.
  Require(line.words.size() % 2 == 0, "every point needs an X and a Y");
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < line.words.size(); i += 2) {
    points.emplace_back(line.Number(i), line.Number(i + 1));
  }
  line.driver.Drag(points);
}

void Type(Line line) {
  // Turns the two-character escapes into the control characters that `Driver::Type` sends as
  // return and backspace.
  line.driver.Type(ReplaceAll(ReplaceAll(line.text, "\\n", "\n"), "\\b", "\b"));
}

void Open(Line line) { OpenSampleWindow(line.driver, line.Enumerator<WindowId>(0)); }

/// From back to front, one a line.
void PrintWindows(Line line) {
  for (const tk::Window* window : tk::Root::inst().Windows()) line.out << window->name << '\n';
}

void Join(Line line) {
  line.driver.Join({line.Enumerator<GameName>(0), line.Enumerator<GameMode>(1), line.Whole(2)});
}

/// A key that is not stored gives an empty line.
void PrintPref(Line line) {
  if (const host::PrefValue* value = host::Prefs::inst().Find(line.text)) {
    // A preference can hold one of several types, and each is printed in its plain form.
    std::visit([&](const auto& held) { line.out << fmt::format("{}", held); }, *value);
  }
  line.out << '\n';
}

}  // namespace

std::vector<ScriptCommand> AppCommands() {
  // Leaves the number of words open. Besides `drag`, the commands that read the whole `line.text`
  // use it, so a text, key or file name may contain spaces.
  constexpr std::size_t MANY = ScriptCommand::MANY;
  return {
      {"wait", "SECONDS", 1, 1, Wait},
      {"tap", "NAME | X Y", 1, 2, Tap},
      {"drag", "X Y X Y ...", 4, MANY, Drag},
      {"back", "", 0, 0, [](Line line) { line.driver.Back(); }},
      {"type", "TEXT", 1, MANY, Type},
      {"open", "WINDOW_ID", 1, 1, Open},
      {"join", "GAME MODE STAGE", 3, 3, Join},
      {"monkey", "COUNT", 1, 1, [](Line line) { line.driver.Monkey(line.Whole(0)); }},
      {"relaunch", "", 0, 0, [](Line line) { line.driver.Relaunch(); }},
      {"windows", "", 0, 0, PrintWindows},
      {"tree", "", 0, 0, [](Line line) { line.out << line.driver.Tree(); }},
      {"pref", "KEY", 1, MANY, PrintPref},
      {"shot", "FILE.png", 1, MANY, [](Line line) { line.driver.Shot(line.text); }},
  };
}

}  // namespace cabinet
