/*
 * Carries level texts between a game's kit and the shelf or a stream. Generate and Gather hold
 * their whole result in memory before the first mode file is written, so a level that fails on the
 * way leaves the files untouched. Rate instead answers line by line and turns a bad level into a
 * result.
 */
#include "levels/commands.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "levels/campaign.h"

namespace cabinet::levels {
namespace {

/// The mean difficulty of each quarter of a mode.
std::string DescribeCurve(const std::vector<Candidate>& mode) {
  std::string text;
  for (std::size_t quarter = 0; quarter < 4; ++quarter) {
    // Ten levels split into 2, 3, 2 and 3. With three levels the first quarter is empty and left
    // out, so three means are printed.
    const std::size_t first = mode.size() * quarter / 4, last = mode.size() * (quarter + 1) / 4;
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += mode[i].difficulty;
    if (last > first) text += fmt::format(" {:.2f}", sum / static_cast<double>(last - first));
  }
  return text;
}

}  // namespace

void Generate(const Shelf& shelf, GameName game, std::ostream& out) {
  const Kit& kit = KitOf(game);
  Campaign campaign(kit, game);
  kit.Generate(campaign);

  // The campaign's modes carry no name: the first one begun is EASY and the rest follow in order.
  GameMode mode = GameMode::EASY;
  for (const auto& levels : campaign.Modes()) {
    ModeTexts texts;
    for (int stage = 1; const Candidate& level : levels) texts[stage++] = level.text;
    shelf.WriteMode(game, mode, texts);
    out << fmt::format("{} {}: {} levels, difficulty by quarter{}\n", game, mode, levels.size(),
                       DescribeCurve(levels));
    mode = NextMode(mode);
  }
}

void Gather(const Shelf& shelf, GameName game, const std::filesystem::path& folder,
            std::ostream& out) {
  const Kit& kit = KitOf(game);
  Require(std::filesystem::is_directory(folder), "{} is not a folder", folder.string());

  std::map<GameMode, ModeTexts> modes;
  int count = 0;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    const auto id = ParseLevelKey(game, file.stem().string());
    if (!id || file.extension() != ".json") continue;
    // The stages on file are read once, before a gathered one replaces any of them. A second read
    // would wipe what was gathered so far.
    if (!modes.contains(id->mode)) modes[id->mode] = shelf.ReadMode(game, id->mode);
    try {
      const Level level{*id, kit.Gather(file)};
      kit.Canonical(level);  // Throws when the game's reader refuses it.
      modes[id->mode][id->num] = level.text;
      ++count;
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
  }
  Require(count > 0, "{} holds no file named like 1_1.json", folder.string());

  for (const auto& [mode, texts] : modes) shelf.WriteMode(game, mode, texts);
  out << fmt::format("{} gathered {}\n", game, count);
}

void Rate(GameName game, std::istream& in, std::ostream& out) {
  const Kit& kit = KitOf(game);
  for (std::string line; std::getline(in, line);) {
    // The line is cut at the newline, so text with Windows line ends still has its carriage
    // return.
    if (line.ends_with('\r')) line.pop_back();
    Json rating = Json::Object({{"valid", true}});
    try {
      const Json measured = kit.Rate({{game}, line});
      for (const auto& [key, value] : measured.Members()) rating.Set(key, value);
    } catch (const DataError& error) {
      rating = Json::Object({{"valid", false}, {"error", error.what()}});
    }
    // Flushed for each line, so a program at the other end of a pipe can read one answer before it
    // sends the next level.
    out << rating.Dump() << std::endl;
  }
}

}  // namespace cabinet::levels
