/*
 * Writes a level as text to a JSON file, in a folder picked by game. Two games have a folder;
 * another one is refused before a path is built, or it would land in FillOneLine.
 */
#include "games/colourfill/color_fill/rules/color_fill_editor_tool.h"

#include "core/editor_files.h"
#include "platform/base/log.h"
#include "progress/game_slt_info.h"

namespace cabinet::colorfill {

bool ColorFillEditorTool::SavaLevelData(const LevelData& levelData, GameName gameName) const {
  if (gameName != GameName::COLOR_FILL && gameName != GameName::FILL_ONE_LINE) {
    Log::Error("@ColorFillEditorTool {} has no folder", gameName);
    return false;
  }
  const std::string path =
      fmt::format("Assets/Resources/bundle/{}/{}.json",
                  gameName == GameName::COLOR_FILL ? "ColorFill" : "FillOneLine",
                  LevelKey(levelData.level, levelData.stage));
  return EditorFiles::Write(path, ToText(levelData));
}

}  // namespace cabinet::colorfill
