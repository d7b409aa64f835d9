/*
 * Names and writes the editor's level files, with board and answer apart.
 */
#include "games/pipes/plumber/rules/plumber_save_tool.h"

#include "core/editor_files.h"
#include "platform/base/format.h"

namespace cabinet::plumber {

std::string PlumberSaveTool::LevelPath(int mode, int level) {
  return fmt::format("{}{}_{}.json", FOLDER, mode, level);
}

std::string PlumberSaveTool::AnswerPath(int mode, int level) {
  return fmt::format("{}{}_{}_answer.json", FOLDER, mode, level);
}

bool PlumberSaveTool::SaveLevelData(const PlumberLevelData& data) {
  const std::string text = ToText(data);
  // The text is parsed back before the write, so a board of side 10, over MAX_SIDE, never replaces
  // the file.
  return ParseLevelDataFromJson(text) && EditorFiles::Write(LevelPath(data.mode, data.level), text);
}

bool PlumberSaveTool::SaveAnswerData(const PlumberAnswerData& data) {
  // Mode and level survive only in the file name, as the answer's text omits them.
  return EditorFiles::Write(AnswerPath(data.mode, data.level), ToText(data));
}

}  // namespace cabinet::plumber
