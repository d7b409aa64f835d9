#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "levels/kit.h"

namespace cabinet::levels {

/// The texts of one mode, by stage.
using ModeTexts = std::map<int, std::string>;

/// The level files and the catalogue under a resource root. Failures throw a `DataError`.
class Shelf {
 public:
  explicit Shelf(std::filesystem::path assets) : _assets(std::move(assets)) {}

  const std::filesystem::path& Assets() const { return _assets; }

  /// The games in the lobby, each followed by its companion game.
  std::vector<GameName> LobbyGames() const;
  /// How many stages the catalogue promises for each of the game's modes.
  std::vector<int> StageCounts(GameName game) const;

  /// Empty when the mode has no file.
  ModeTexts ReadMode(GameName game, GameMode mode) const;
  void WriteMode(GameName game, GameMode mode, const ModeTexts& texts) const;

  /// One level, which must be there.
  Level ReadLevel(const GameSltInfo& id) const;
  /// Every level in the game's files, in playing order.
  std::vector<Level> ReadGame(GameName game) const;

 private:
  Json ReadCatalogue() const;
  std::filesystem::path ModePath(GameName game, GameMode mode) const;

  std::filesystem::path _assets;
};

/// The stage that a key such as "2_15" names.
std::optional<GameSltInfo> ParseLevelKey(GameName game, std::string_view key);

}  // namespace cabinet::levels
