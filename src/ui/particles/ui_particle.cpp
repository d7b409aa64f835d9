/*
 * Makes the copy of a template on demand and hangs it into the widget tree. `Play` creates it
 * through `MakeInstance` and then drives it by way of the monitor, whose completion comes back as
 * this widget's event. `particle` treats a disposed monitor like a missing one, so a later `Play`
 * makes a new copy.
 */
#include "ui/particles/ui_particle.h"

#include "core/global_data.h"
#include "platform/engine/particle_system.h"
#include "platform/toolkit/object_view.h"
#include "ui/particles/ui_particle_monitor.h"

namespace cabinet {

UIParticle::UIParticle(engine::Asset<engine::ObjectTemplate> prefabs, bool autoPlay, bool needZoom)
    : _prefabs(std::move(prefabs)), _autoPlay(autoPlay), _needZoom(needZoom) {
  if (autoPlay) Play();
}

void UIParticle::Play() {
  if (IsDisposed() || !_prefabs) return;
  if (!particle()) MakeInstance();
  _monitor->Play();
}

void UIParticle::Stop() {
  if (particle()) _monitor->Stop();
}

void UIParticle::SetAutoPlay(bool autoPlay) {
  // The new value is kept even without a copy, and `MakeInstance` passes it on later. An unchanged
  // value ends here, so a running effect is not started again.
  if (std::exchange(_autoPlay, autoPlay) == autoPlay || !particle()) return;
  autoPlay ? Play() : Stop();
}

void UIParticle::SetScaleLength(float length) {
  auto* system =
      particle() ? particle()->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
  if (system) system->settings.lengthScale = length;
}

engine::SceneObject* UIParticle::particle() const {
  return _monitor && !_monitor->IsDisposed() ? _monitor->GetObject() : nullptr;
}

void UIParticle::MakeInstance() {
  engine::SceneObject* instance = _prefabs->Instantiate();
  if (_needZoom) instance->SetScale(Vec3(GlobalData::PIXELS_PER_UNIT));
  _monitor = instance->AddComponent<UIParticleMonitor>();
  // Both fields have to be filled before the monitor's `OnStart`, which reads them.
  _monitor->autoPlay = _autoPlay;
  _monitor->onPlayComplete = {this, [this] { onPlayComplete(); }};
  // The view of an earlier copy goes first, so the widget holds one at most.
  DisposeChildren();
  AddChild(New<tk::ObjectView>(instance));
}

void UIParticle::OnDispose() {
  onPlayComplete.Clear();
  tk::Component::OnDispose();
}

}  // namespace cabinet
