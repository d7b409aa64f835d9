#pragma once

#include "games/colourfill/rules/level_data.h"
#include "platform/base/singleton.h"
#include "progress/game_types.h"

namespace cabinet::colorfill {

class ColorFillEditorTool : public Singleton<ColorFillEditorTool> {
 public:
  /// Writes "Assets/Resources/bundle/<game>/{level}_{stage}.json" under the editor root. A failure,
  /// or a game that does not use this format, is logged.
  [[nodiscard]] bool SavaLevelData(const LevelData& levelData, GameName gameName) const;
};

}  // namespace cabinet::colorfill
