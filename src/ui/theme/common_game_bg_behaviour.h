#pragma once

#include "platform/engine/component.h"

namespace cabinet {

/// On a quad of one unit, such as `GlobalAssets::gameBgPrefab`: makes it fill the main camera's
/// view, in the material of the player's theme.
class CommonGameBgBehaviour final : public engine::Component {
 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnEnable() override;
  void OnDisable() override;

  void Refresh();
};

}  // namespace cabinet
