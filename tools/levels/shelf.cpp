/*
 * Translates between the JSON files under the resource root and level texts keyed by mode and
 * stage. Nothing is cached: a query reads its file again, so a write shows in the next read. The
 * keys inside a mode file must agree with the mode that its path stands for.
 */
#include "levels/shelf.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "progress/level_files.h"

namespace cabinet::levels {
namespace {

Json ReadJsonFile(const std::filesystem::path& path) {
  const auto text = ReadFile(path);
  Require(text.has_value(), "can't read {}", path.string());
  try {
    return Json::Parse(*text);
  } catch (const DataError& error) {
    // Adds the path, since the parser sees nothing but the text.
    throw DataError(fmt::format("{}: {}", path.string(), error.what()));
  }
}

// The result points into the catalogue, which must outlive it.
const Json& FindBrief(const Json& catalogue, GameName game) {
  for (const Json& brief : catalogue["arrGameBrief"].Items()) {
    if (brief["name"] == Json(game)) return brief;
  }
  throw DataError(fmt::format("the catalogue does not list {}", game));
}

}  // namespace

std::vector<GameName> Shelf::LobbyGames() const {
  const Json catalogue = ReadCatalogue();
  std::vector<GameName> games;
  for (GameName game : catalogue["dicGameOrder"].Get<std::vector<GameName>>("default")) {
    for (GameName listed : {game, FindBrief(catalogue, game).Get<GameName>("extendGame")}) {
      // A game that is listed and is also another's companion keeps its first place.
      if (std::ranges::count(games, listed) == 0) games.push_back(listed);
    }
  }
  return games;
}

std::vector<int> Shelf::StageCounts(GameName game) const {
  const Json catalogue = ReadCatalogue();
  std::vector<int> counts;
  for (const Json& mode : FindBrief(catalogue, game)["arrInfos"].Items()) {
    counts.push_back(mode.Get<int>("stageNum"));
  }
  return counts;
}

ModeTexts Shelf::ReadMode(GameName game, GameMode mode) const {
  const auto path = ModePath(game, mode);
  if (!std::filesystem::exists(path)) return {};

  ModeTexts texts;
  const Json file = ReadJsonFile(path);
  for (const auto& [key, text] : file.Members()) {
    const auto id = ParseLevelKey(game, key);
    // A stray key fails here. Skipped quietly, its text would be lost the next time the mode is
    // written back.
    Require(id && id->mode == mode, "{}: \"{}\" names no stage of this mode", path.string(), key);
    texts[id->num] = text.As<std::string>();
  }
  return texts;
}

void Shelf::WriteMode(GameName game, GameMode mode, const ModeTexts& texts) const {
  Json file = Json::Object();
  // The file will hold just these texts, so a stage that is not in the map disappears from it. To
  // change one stage, read the mode, alter the map and write it all back.
  for (const auto& [stage, text] : texts) file.Set(LevelKey(mode, stage), text);
  Require(WriteFile(ModePath(game, mode), file.Dump(0) + '\n'), "{} {} is not written", game, mode);
}

Level Shelf::ReadLevel(const GameSltInfo& id) const {
  const ModeTexts texts = ReadMode(id.name, id.mode);
  Require(texts.contains(id.num), "{} has no level {}", id.name, id.Key());
  return {id, texts.at(id.num)};
}

std::vector<Level> Shelf::ReadGame(GameName game) const {
  std::vector<Level> levels;
  // DEF comes after the last mode and ends the walk. A mode without a file adds nothing.
  for (GameMode mode = GameMode::EASY; mode != GameMode::DEF; mode = NextMode(mode)) {
    for (const auto& [stage, text] : ReadMode(game, mode))
      levels.push_back({{game, mode, stage}, text});
  }
  return levels;
}

Json Shelf::ReadCatalogue() const { return ReadJsonFile(_assets / "cfg/GameCfg.json"); }

std::filesystem::path Shelf::ModePath(GameName game, GameMode mode) const {
  return _assets / (ModeResourcePath(game, mode) + ".json");
}

std::optional<GameSltInfo> ParseLevelKey(GameName game, std::string_view key) {
  const auto parts = Split(key, '_');
  if (parts.size() != 2) return std::nullopt;
  // A part that is no number becomes 0 and falls to the range check below. So "2_15" gives stage
  // 15 of the second mode, while "x_3", "0_3" and "2_0" give nothing.
  const int level = ParseNumber<int>(parts[0]).value_or(0);
  const int stage = ParseNumber<int>(parts[1]).value_or(0);
  if (level < 1 || level >= LevelOf(GameMode::DEF) || stage < 1) return std::nullopt;
  return GameSltInfo{game, ModeOfLevel(level), stage};
}

}  // namespace cabinet::levels
