#pragma once

#include "games/colourfill/rules/point_struct.h"
#include "platform/base/delegate.h"
#include "platform/base/singleton.h"
#include "progress/game_types.h"

namespace cabinet::colorfill {

/// Fetches the levels of both games, one at a time.
class ColorFillLoadTool : public Tracked, public Singleton<ColorFillLoadTool> {
 public:
  using Callback = Delegate<void(const LevelData*)>;

  /// Calls back before it returns. A level that is missing or bad is logged instead, as is a guide
  /// level of fill-in-one-line without the black path that its guide follows.
  void LoadLevelData(GameMode mode, int level, Callback callBack, GameName gameName,
                     bool useBetaData = false);
  void OnLoadLevelDataCompleted(const std::string& text);

  /// Makes the board and the paths those of the level's answer.
  static void CreatePointList(const LevelData& _levelData, PointBoard& _lstGridPoint,
                              ColorPaths& _lstColorPoint);

 private:
  Callback loadCompleteCallBack;
  GameName loadingGame = GameName::COLOR_FILL;
  int loadingClassID = 0, loadingLevelID = 0;
};

}  // namespace cabinet::colorfill
