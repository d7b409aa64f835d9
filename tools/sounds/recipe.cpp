/*
 * Turns a recipe's XML into sounds that are ready to render. The readers follow the tree: each
 * child of the root becomes a sound, and each of its children adds one or more notes to it. They
 * check names and ranges as they go and throw at the first fault, which `ReadRecipe` catches, so a
 * caller gets either all sounds of a file or none.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>

#include "platform/base/data_error.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/xml.h"

namespace cabinet::sounds {
namespace {

// Rejects unknown attributes, so that a misspelt one can't silently fall back to its default.
void Expect(const XmlNode& node, std::string_view name,
            std::initializer_list<std::string_view> attributes) {
  Require(node.name == name, "{}: expected <{}>", node.line, name);
  for (const auto& [key, value] : node.attributes) {
    Require(std::ranges::count(attributes, key) > 0, "{}: unknown attribute {}", node.line, key);
  }
}

double Number(const XmlNode& node, std::string_view attribute, double fallback, double min,
              double max) {
  const std::string* text = node.Find(attribute);
  if (!text) return fallback;
  const auto value = ParseNumber<double>(*text);
  // The bounds are inclusive. NaN fails both comparisons and is rejected too. The fallback is
  // returned above without a range check.
  Require(value && *value >= min && *value <= max, "{}: {} must be from {} to {}", node.line,
          attribute, min, max);
  return *value;
}

/// Only natural notes can be written, which keeps every sound in C major.
double Frequency(std::string_view name, int line) {
  // A letter's position in this string is its distance from C in semitones, with spaces in place
  // of the sharps: C is 0, E is 4, F is 5, B is 11. An empty name is found at 0, so the size check
  // has to reject it.
  const std::size_t semitone = std::string_view("C D EF G A B").find(name.substr(0, 1));
  Require(name.size() == 2 && semitone != name.npos && name[1] >= '2' && name[1] <= '7',
          "{}: \"{}\" is not a note from C2 to B7", line, name);
  // Octaves start at C and A is semitone 9, so A4 gives 0 and 440 Hz. C5 gives 0 - 9 + 12 = 3,
  // about 523 Hz.
  const int aboveA4 = static_cast<int>(semitone) - 9 + 12 * (name[1] - '4');
  return 440 * std::exp2(aboveA4 / 12.0);
}

void ReadPlay(const XmlNode& node, std::vector<Note>& notes) {
  Expect(node, "play", {"voice", "notes", "at", "step", "length", "glide", "level"});
  const auto voice = EnumFromName<Voice>(node.Get("voice"));
  Require(voice.has_value(), "{}: unknown voice \"{}\"", node.line, node.Get("voice"));
  Note note{.voice = *voice,
            .start = Number(node, "at", 0, 0, 5),
            .length = Number(node, "length", 0.2, 0.02, 5),
            .glide = Number(node, "glide", 0, -36, 36),
            .level = Number(node, "level", 1, 0, 4)};
  const double step = Number(node, "step", 0, 0, 1);
  for (std::string_view name : Split(node.Get("notes"), ' ')) {
    note.frequency = Frequency(name, node.line);
    notes.push_back(note);
    // Notes "C4 E4 G4" at 1 with step 0.1 start at 1, 1.1 and 1.2 seconds. The default step of 0
    // plays them together as a chord.
    note.start += step;
  }
}

Sound ReadSound(const XmlNode& node) {
  Expect(node, "sound", {"path", "gain"});
  Sound sound{std::string(node.Get("path")), Number(node, "gain", 0, -18, 4)};
  Require(PathInside("", sound.path).has_value(), "{}: bad path \"{}\"", node.line, sound.path);
  Require(!node.children.empty(), "{}: nothing is played", node.line);
  for (const XmlNode& play : node.children) ReadPlay(play, sound.notes);
  return sound;
}

}  // namespace

std::optional<std::vector<Sound>> ReadRecipe(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) Log::Error("{}: can't be read", file.string());
  const auto root = text ? ParseXml(*text, file.string()) : std::nullopt;
  if (!root) return std::nullopt;
  try {
    std::vector<Sound> sounds;
    for (const XmlNode& node : root->children) sounds.push_back(ReadSound(node));
    return sounds;
  } catch (const DataError& error) {
    // The message already begins with the line number, so this logs "file:line: reason".
    Log::Error("{}:{}", file.string(), error.what());
    return std::nullopt;
  }
}

}  // namespace cabinet::sounds
