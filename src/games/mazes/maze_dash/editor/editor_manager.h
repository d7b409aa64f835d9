#pragma once

#include "games/mazes/maze_dash/rules/config_data.h"
#include "platform/engine/component.h"

namespace cabinet::maze_dash {

/// The snake-maze editor's scene: writes the standard configuration, and opens the editor.
class MazeDashEditorManager final : public engine::Component {
 public:
  static MazeDashConfigData CreateAndSaveConfigData();

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace cabinet::maze_dash
