/*
 * Turns game and mode values into display names and level folders, and sorts out companion games
 * and configured orders. Game names and folders come from one fixed table, while a mode's name
 * comes from its catalogue label if that holds a translatable word, and otherwise from its number.
 * Values without an entry are logged and give an empty text, so callers need no error path of
 * their own.
 */
#include <algorithm>
#include <array>

#include "i18n/game_text.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"

namespace cabinet::LobbyUtils {
namespace {

using namespace GameText;

// Ties a game to its text and its level folder. `text` is called at each request and not stored as
// a finished string, so the table can be a compile-time constant.
struct GameEntry {
  GameName game;
  Key text;
  const char* folder;
};

// Searched by the `game` field, so the order of the rows is free. Some games share a display text,
// such as `FLOW` and `FLOW_EXTEND`, but each has a folder of its own, so only the folder tells
// them apart. A new game needs a row here, or its name and folder come back empty.
constexpr GameEntry GAMES[] = {
    {GameName::ONE_LINE, GAME_ONE_LINE, "OneLineStage"},
    {GameName::COLOR_FILL, GAME_COLOR_FILL, "ColorFill"},
    {GameName::PLUMBER, GAME_PLUMBER, "Plumber"},
    {GameName::MAZE_DASH, GAME_MAZE_DASH, "MazeDash"},
    {GameName::TANGRAM, GAME_TANGRAM, "Tangram"},
    {GameName::TANGRAM_SHAPES, GAME_TANGRAM_SHAPES, "TangramShapes"},
    {GameName::TANGRAM_CLASSIC, GAME_TANGRAM, "TangramClassic"},
    {GameName::ONE_LINE_EXTEND, GAME_ONE_LINE, "OneLineExtend"},
    {GameName::FLOW, GAME_FLOW, "Flow"},
    {GameName::BLOCK, GAME_BLOCK, "Block"},
    {GameName::FLOW_EXTEND, GAME_FLOW, "FlowExtend"},
    {GameName::SUDOKU, GAME_SUDOKU, "Sudoku"},
    {GameName::FILL_ONE_LINE, GAME_FILL_ONE_LINE, "FillOneLine"},
    {GameName::ESCAPE, GAME_ESCAPE, "Escape"},
    {GameName::WEAVE_LINE, GAME_WEAVE_LINE, "WeaveLine"},
    {GameName::ONE_LINE_CURVE, GAME_ONE_LINE_CURVE, "OneLineCurve"},
    {GameName::IGNIS, GAME_IGNIS, "Ignis"},
    {GameName::MOONIE, GAME_MOONIE, "Moonie"},
    {GameName::MAZE_MORE, GAME_MAZEMORE, "MazeMore"},
    {GameName::GEAR, GAME_GEAR, "Gear"},
    {GameName::SHIKAKU, GAME_SHIKAKU, "Shikaku"},
    {GameName::FOLDING_BLOCKS, GAME_FOLDING_BLOCKS, "FoldingBlocks"},
    {GameName::TRIANGLE_BLOCK, GAME_TRIANGLE_BLOCK, "TriangleBlock"},
};

const GameEntry* FindGame(GameName game) {
  const auto* entry = std::ranges::find(GAMES, game, &GameEntry::game);
  return entry == std::end(GAMES) ? nullptr : entry;
}

/// Nothing for a label without any of the words that are translated.
std::optional<std::string> TranslateLabel(const std::string& label) {
  // The search is case-sensitive and finds the word anywhere in the label. Only that word is
  // replaced, so whatever stands around it is kept.
  const auto has = [&](const char* word) { return label.find(word) != label.npos; };
  // These two are replaced in one pass, so a label holding both words is translated in full. For
  // the words below, only the first that matches is replaced.
  if (has("Classic") || has("Shapes")) {
    return ReplaceAll(ReplaceAll(label, "Classic", GAME_MODE_EXTEND1()), "Shapes",
                      GAME_MODE_EXTEND2());
  }
  if (has("Profession")) return ReplaceAll(label, "Profession", GAME_MODE_PROFESSION());
  if (has("Bridges")) return ReplaceAll(label, "Bridges", GAME_MODE_FLOW_BRIDGES());
  if (has("Hexes")) return ReplaceAll(label, "Hexes", GAME_MODE_FLOW_HEXES());
  return std::nullopt;
}

std::string NameByValue(GameMode mode) {
  constexpr std::array NAMES{GAME_MODE_EASY,   GAME_MODE_NORMAL, GAME_MODE_HARD,   GAME_MODE_ELITE,
                             GAME_MODE_ELITE2, GAME_MODE_EXPERT, GAME_MODE_EXPERT2};
  const int value = static_cast<int>(mode);
  if (value < 0) {
    Log::Warning("un handel game mode!{}", value);
    return {};
  }
  if (value < std::ssize(NAMES)) return NAMES[value]();
  // Values past the named ones get a letter: with seven names, 7 becomes the master text followed
  // by A, and 8 the same with B. The letters reach Z at 32.
  return GAME_MODE_MASTER() + static_cast<char>('A' + value - std::ssize(NAMES));
}

}  // namespace

std::string GetGameName(GameName name) {
  if (const GameEntry* entry = FindGame(name)) return entry->text();
  Log::Warning("un handel game name!{}", name);
  return {};
}

std::string GetGameLevelDataFolderName(GameName gameName) {
  if (const GameEntry* entry = FindGame(gameName)) return entry->folder;
  Log::Error("Please set folder name of {}", gameName);
  return {};
}

std::string GetModeName(GameMode mode, GameName name) {
  const LevelInfo* info = LobbyModel::inst().FindLevelInfo(mode, name);
  // No catalogue entry and a label without a known word lead to the same fallback, the name by
  // number.
  const auto label = info ? TranslateLabel(info->name) : std::nullopt;
  return label ? *label : NameByValue(GameSltInfo::Resolve(mode));
}

bool IsExtendGame(GameName gameName) {
  const auto& lobby = LobbyModel::inst();
  return std::ranges::any_of(lobby.lstGames, [&](GameName game) {
    // A game that names itself as its companion does not count. The answer depends on `lstGames`,
    // so it is false for all games until the display order is built.
    return game != gameName && lobby.GetGameBrief(game).extendGame == gameName;
  });
}

std::vector<GameName> FormateRmtGameOrder(const std::vector<int>& arrOrder) {
  std::vector<GameName> games;
  for (const int value : arrOrder) {
    // Compared as a number before the cast, so `DEF` itself is dropped as well. The order and any
    // duplicates are kept.
    if (value < static_cast<int>(GameName::DEF)) games.push_back(static_cast<GameName>(value));
  }
  return games;
}

}  // namespace cabinet::LobbyUtils
