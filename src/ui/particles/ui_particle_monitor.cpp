/*
 * Drives all the particle systems below its object together. The completion comes from a timer set
 * at the start, not from watching the systems, so a later `Play` or `Stop` does not move it.
 */
#include "ui/particles/ui_particle_monitor.h"

#include "core/util/particle_system_tool.h"
#include "platform/engine/particle_system.h"

namespace cabinet {

using engine::ParticleSystem;

void UIParticleMonitor::Play() {
  _wasPlayed = true;
  for (auto* system : GetObject()->GetComponentsInChildren<ParticleSystem>()) system->Play();
}

void UIParticleMonitor::Stop() {
  for (auto* system : GetObject()->GetComponentsInChildren<ParticleSystem>()) system->Stop();
}

float UIParticleMonitor::GetParticleDuration() const {
  return ParticleSystemTool::GetParticleSystemTime(GetObject());
}

void UIParticleMonitor::OnStart() {
  // `UIParticle` plays right after adding this component, so that play can come before the start;
  // without `_wasPlayed` it would be undone here.
  if (!autoPlay && !_wasPlayed) Stop();
  duration = GetParticleDuration();
  if (duration >= 0) Invoke(duration, {this, [this] { onPlayComplete(); }});
}

}  // namespace cabinet
