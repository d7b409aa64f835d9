#pragma once

#include "platform/engine/component.h"

namespace cabinet {

/// Plays and stops the particle systems of its object and its descendants, and times them.
class UIParticleMonitor final : public engine::Component {
 public:
  void Play();
  void Stop();
  /// The seconds that the effect lasts; negative for an endless one.
  float GetParticleDuration() const;

  /// Without it, the systems are stopped at the start, unless `Play` has been called by then.
  bool autoPlay = true;
  /// Found at the start; negative for an endless effect.
  float duration = 0;
  /// Called once, `duration` after the start.
  Action onPlayComplete;

 private:
  void OnStart() override;

  bool _wasPlayed = false;
};

}  // namespace cabinet
