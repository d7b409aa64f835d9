/*
 * Fetches a level's text, parses it, stamps it with its numbers and hands it to the caller, and
 * can lay out a level's answer as a board with paths. The request is kept in members until its
 * text arrives, so a second request must not start before the first has ended.
 */
#include "games/colourfill/rules/color_fill_load_tool.h"

#include "games/colourfill/fill_one_line/rules/fill_one_line_play.h"
#include "platform/base/log.h"
#include "progress/game_level_data_tool.h"

namespace cabinet::colorfill {

void ColorFillLoadTool::LoadLevelData(GameMode mode, int level, Callback callBack,
                                      GameName gameName, bool /*useBetaData*/) {
  loadCompleteCallBack = std::move(callBack);
  loadingGame = gameName;
  loadingClassID = LevelOf(mode);
  loadingLevelID = level;
  GameLevelDataTool::LoadLevelData(gameName, mode, level,
                                   {this, &ColorFillLoadTool::OnLoadLevelDataCompleted}, ".json");
}

void ColorFillLoadTool::OnLoadLevelDataCompleted(const std::string& text) {
  auto levelData = ParseLevel(text);
  if (!levelData) return;
  // `LacksGuidePath` builds its key from these two numbers, so they must be set before it is
  // called.
  levelData->level = loadingClassID;
  levelData->stage = loadingLevelID;
  if (LacksGuidePath(loadingGame, *levelData)) {
    return Log::Error(
        "@ColorFillLoadTool bad level {}_{}: the guide follows a black path, and it has none",
        loadingClassID, loadingLevelID);
  }
  // Points to a local, so the level lives only until the callback returns.
  loadCompleteCallBack(&*levelData);
}

void ColorFillLoadTool::CreatePointList(const LevelData& _levelData, PointBoard& _lstGridPoint,
                                        ColorPaths& _lstColorPoint) {
  // The paths refer to points of this board, so the board is replaced and the old paths dropped
  // before new points are inserted.
  _lstGridPoint = EmptyBoard(_levelData);
  _lstColorPoint.clear();
  for (const auto& [color, path] : _levelData.Answer()) {
    for (int index : path) InsertColorToList(_lstColorPoint, color, _lstGridPoint[index]);
  }
}

}  // namespace cabinet::colorfill
