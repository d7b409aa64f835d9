#pragma once

#include "platform/base/singleton.h"
#include "platform/engine/object_template.h"

namespace cabinet::oneline {

/// The effect templates, held while a play window is open.
struct OneLineAsset : Singleton<OneLineAsset> {
  /// Loads those that are not held yet.
  void LoadAllAsset();
  void ReleaseAllAsset();

  engine::Asset<engine::ObjectTemplate> blowAsset, finishAsset;
};

/// Sends `OL_HIT_EFFECT_COMPLETE` with its point's index when its object's particles are over.
class HitEffectProxy : public engine::Component {
 public:
  /// In seconds; -1 when an emitter loops.
  float ParticleSystemLength() const;

  int pointIndex = 0;

 private:
  void OnStart() override;
  void OnPlayComplete();
};

}  // namespace cabinet::oneline
