#include "app/scenes.h"

#include "core/global_data.h"
#include "platform/engine/scenes.h"

namespace cabinet {

void RegisterScenes() {
  auto& scenes = engine::Scenes::inst();
  scenes.Register(SceneDef::PRELOAD, [] {});
  scenes.Register(SceneDef::LOBBY, [] {});
}

}  // namespace cabinet
