#pragma once

#include "platform/engine/scene_object.h"

namespace cabinet {

namespace ParticleSystemTool {

inline constexpr float ENDLESS = -1;

/// The seconds until every emitting particle system on the object and its descendants has finished,
/// or `ENDLESS` when one of them loops.
float GetParticleSystemTime(const engine::SceneObject* go);

}  // namespace ParticleSystemTool

/// For templates: destroys its object when the effect is over. An endless one is logged.
class ParticleAutoDestory final : public engine::Component {
 private:
  void OnStart() override;
};

/// The same, but it only deactivates the object.
class ParticleAutoHide final : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace cabinet
