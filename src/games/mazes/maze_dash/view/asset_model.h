#pragma once

#include <map>

#include "games/mazes/maze_dash/rules/maze_dash_define.h"
#include "platform/engine/object_template.h"

namespace cabinet::maze_dash {

/// The effect objects that the loader has read for the board.
struct MazeDashAssetModel : Singleton<MazeDashAssetModel> {
  static std::string PathOf(std::string_view name) {
    return std::string(MazeDashDefine::MAZE_DASH_PREFABS).append(name);
  }

  /// A new copy, or null when the effect is unknown or could not be loaded.
  engine::SceneObject* Instantiate(std::string_view name) const {
    const auto found = dicPrefabs.find(PathOf(name));
    return found != dicPrefabs.end() && found->second ? found->second->Instantiate() : nullptr;
  }

  /// By resource path.
  std::map<std::string, engine::Asset<engine::ObjectTemplate>> dicPrefabs;
};

}  // namespace cabinet::maze_dash
