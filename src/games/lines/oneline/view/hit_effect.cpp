/*
 * Loads the hit effect templates and tells when a played effect is over. On start, the proxy works
 * out how long its particle systems run, waits that long and then sends a message with its point's
 * index.
 */
#include "games/lines/oneline/view/hit_effect.h"

#include "core/asset_manager.h"
#include "core/message.h"
#include "platform/engine/particle_system.h"

namespace cabinet::oneline {

void OneLineAsset::LoadAllAsset() {
  using engine::ObjectTemplate;
  engine::RegisterComponent<HitEffectProxy>("HitEffectProxy");
  if (!blowAsset) blowAsset = AssetManager::Load<ObjectTemplate>("Prefabs/OneLine/OneLine_orange");
  if (!finishAsset) {
    finishAsset = AssetManager::Load<ObjectTemplate>("Prefabs/OneLine/OneLine_orange_big");
  }
}

void OneLineAsset::ReleaseAllAsset() {
  // The references are dropped first, so that they do not keep the assets in use during the
  // unload.
  blowAsset = finishAsset = nullptr;
  engine::Resources::inst().UnloadUnused();
}

float HitEffectProxy::ParticleSystemLength() const {
  float longest = 0;
  for (const auto* emitter : GetObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
    const engine::ParticleSettings& settings = emitter->settings;
    if (!settings.emission) continue;
    if (settings.loop) return -1;
    const float emitting = settings.rate > 0 ? settings.duration : 0;
    // At rate 0 the duration does not count: delay 0.2 and lifetime 0.5 give 0.7.
    longest = std::max(longest, settings.delay + std::max(emitting, settings.lifetime.max));
  }
  return longest;
}

void HitEffectProxy::OnStart() {
  // A looping effect reports -1, which is raised to 0 here.
  Invoke(std::max(ParticleSystemLength(), 0.f), {this, &HitEffectProxy::OnPlayComplete});
}

void HitEffectProxy::OnPlayComplete() {
  Message::Send(MsgType::OL_HIT_EFFECT_COMPLETE, pointIndex);
}

}  // namespace cabinet::oneline
