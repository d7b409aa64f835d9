/*
 * Fetches level texts, has them parsed and stamps the results with the requested place. Shipped
 * levels arrive as one text with both parts, while the editor keeps board and answer in separate
 * files whose paths come from PlumberSaveTool.
 */
#include "games/pipes/plumber/rules/plumber_load_tool.h"

#include "core/editor_files.h"
#include "games/pipes/plumber/rules/plumber_save_tool.h"
#include "progress/game_level_data_tool.h"

namespace cabinet::plumber {
namespace {

// Passes an absent record through, so callers can stamp a result without testing it first.
template <class Record>
std::optional<Record> Stamped(std::optional<Record> record, int mode, int level) {
  if (record) {
    record->mode = mode;
    record->level = level;
  }
  return record;
}

}  // namespace

std::optional<PlumberLevel> PlumberLoadTool::LoadLevel(GameName gameName, GameMode mode,
                                                       int level) {
  const GameSltInfo stage{gameName, mode, level};
  const auto text = GameLevelDataTool::ReadLevelText(stage);
  auto read = text ? ParsePlumberLevel(*text, stage.Key()) : std::nullopt;
  if (!read) return std::nullopt;
  // Either part may still be unset here, though the level itself was read.
  return PlumberLevel{Stamped(std::move(read->board), LevelOf(mode), level),
                      Stamped(std::move(read->answer), LevelOf(mode), level)};
}

std::optional<PlumberLevelData> PlumberLoadTool::LoadLevelFromRes(int mode, int level) {
  const auto text = EditorFiles::Read(PlumberSaveTool::LevelPath(mode, level));
  return Stamped(ParseLevelDataFromJson(text.value_or("")), mode, level);
}

// The answer is read without its board, so its routes are not compared with the pipes.
std::optional<PlumberAnswerData> PlumberLoadTool::LoadAnswerFromRes(int mode, int level) {
  const auto text = EditorFiles::Read(PlumberSaveTool::AnswerPath(mode, level));
  return Stamped(ParseLevelAnswerFromJson(text.value_or("")), mode, level);
}

}  // namespace cabinet::plumber
