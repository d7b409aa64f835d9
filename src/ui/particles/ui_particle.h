#pragma once

#include "platform/engine/object_template.h"
#include "platform/toolkit/component.h"

namespace cabinet {

class UIParticleMonitor;

/// One copy of a particle template, shown at this widget's position. The copy is made when it is
/// first played, and goes with the widget.
class UIParticle final : public tk::Component {
 public:
  /// `needZoom` is for a template in world units: it shows them 100 pixels large.
  explicit UIParticle(engine::Asset<engine::ObjectTemplate> prefabs, bool autoPlay = true,
                      bool needZoom = true);

  /// Fired once, when the first play has had its time; never for an endless effect.
  Event<> onPlayComplete;

  /// Does nothing without a template.
  void Play();
  void Stop();
  bool autoPlay() const { return _autoPlay; }
  /// A change plays or stops the copy, if there is one.
  void SetAutoPlay(bool autoPlay);
  /// How far the first particle system stretches its streaks.
  void SetScaleLength(float length);

  /// The copy, or null.
  engine::SceneObject* particle() const;

 private:
  void OnDispose() override;
  void MakeInstance();

  engine::Asset<engine::ObjectTemplate> _prefabs;
  Handle<UIParticleMonitor> _monitor;
  bool _autoPlay, _needZoom;
};

}  // namespace cabinet
