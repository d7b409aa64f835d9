#pragma once

#include "platform/engine/object_template.h"

namespace cabinet {

/// Shows the theme's effect, if it has one, over the whole UI: snow for Christmas.
/// `SHOW_GAME_THEME_EFFECT` and `HIDE_GAME_THEME_EFFECT` switch it on and off.
class GameThemeEffectManager final : public engine::Component {
 private:
  void OnStart() override;
  void OnDestroy() override;

  void ShowThemeEffect();
  void PlaceEffect(const engine::ObjectTemplate& effect);
  void SetEffectActive(bool active);
  void DropEffect();

  Handle<engine::SceneObject> _goEffect;
  /// Counts the drops, so that a load that was begun before one is dropped too.
  int _generation = 0;
};

}  // namespace cabinet
