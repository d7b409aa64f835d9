/*
 * Works out how long an effect plays and uses that as the delay for two components, which dispose
 * of or hide their object afterwards; both share one helper, which schedules nothing for an
 * endless effect.
 */
#include "core/util/particle_system_tool.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/particle_system.h"

namespace cabinet {
namespace {

void WhenPlayed(engine::Component& component, std::string_view verb, Action onPlayComplete) {
  const float seconds = ParticleSystemTool::GetParticleSystemTime(component.GetObject());
  // Exact comparison works, as the constant is returned unchanged.
  if (seconds == ParticleSystemTool::ENDLESS) {
    return Log::Error("can auto {} loop particle:{}", verb, component.GetObject()->name);
  }
  component.Invoke(seconds, std::move(onPlayComplete));
}

}  // namespace

float ParticleSystemTool::GetParticleSystemTime(const engine::SceneObject* go) {
  float seconds = 0;
  // No object, like one without emitting systems, gives 0.
  if (!go) return seconds;
  for (const auto* system : go->GetComponentsInChildren<engine::ParticleSystem>()) {
    const engine::ParticleSettings& settings = system->settings;
    // Tested before the loop flag, so a looping system that does not emit never makes the effect
    // endless.
    if (!settings.emission) continue;
    if (settings.loop) return ENDLESS;
    const float emitting = settings.rate > 0 ? settings.duration : 0;
    seconds = std::max(seconds, settings.delay + std::max(emitting, settings.lifetime.max));
  }
  return seconds;
}

void ParticleAutoDestory::OnStart() {
  WhenPlayed(*this, "destory", {GetObject(), &Object::Dispose});
}

void ParticleAutoHide::OnStart() {
  WhenPlayed(*this, "hide", {this, [this] { GetObject()->SetActive(false); }});
}

}  // namespace cabinet
