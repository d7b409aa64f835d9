/*
 * Starts effects as `UIParticle` widgets and ties their disposal to their end. A flight ends with
 * its tween, and a placed effect with its own play time, provided that `autoDestroy` is set. The
 * shorter `PlayParticle` passes the root as the parent to the longer one.
 */
#include "ui/particles/ui_particle_tool.h"

#include "platform/base/log.h"
#include "platform/engine/trail_renderer.h"
#include "platform/toolkit/root.h"
#include "platform/tween/path.h"

namespace cabinet::UIParticleTool {

Tween* FlyParticle(Prefab prefabs, std::vector<Vec3> lstPaths, float duration,
                   tk::Component* parent, Action onPlayComplete, Ease ease, int smooth) {
  if (lstPaths.size() < 2) {
    Log::Error("@UIParticalTool fly ptah must more than 1 position!");
    return nullptr;
  }
  if (!parent) parent = &tk::Root::inst();
  UIParticle* effect = parent->AddChild(New<UIParticle>(std::move(prefabs)));
  if (lstPaths.size() > 2) lstPaths = SmoothPath(lstPaths, smooth);

  // The path is in root coordinates, so each point goes through global space into the parent's.
  // The lambdas capture by copy because they run after this function has returned.
  const auto place = [=](Vec3 point) {
    effect->SetPosition(parent->GlobalToLocal(tk::Root::inst().LocalToGlobal(point)));
  };
  place(lstPaths.front());
  // The effect began to play in its constructor, before it had its place. Uncleared, its trail
  // could draw a streak from there to the first point.
  if (const engine::SceneObject* particle = effect->particle()) {
    if (auto* trail = particle->GetComponentInChildren<engine::TrailRenderer>()) trail->Clear();
  }
  const auto land = [=] {
    // The effect is disposed before the callback, so the caller can't count on it any more.
    effect->Dispose();
    onPlayComplete();
  };
  return TweenPath(effect, std::move(lstPaths), duration, {parent, place})
      ->SetEase(ease)
      ->OnComplete({effect, land});
}

UIParticle* PlayParticle(Prefab prefabs, tk::Component* parent, Vec2 position, bool autoDestroy,
                         int childIndex, Action onPlayComplete, bool needZoom) {
  auto* effect = New<UIParticle>(std::move(prefabs), true, needZoom);
  // The child count as an index means behind the last child, which is drawn on top.
  parent->AddChildAt(effect, childIndex >= 0 ? childIndex : parent->ChildCount());
  effect->SetPosition(position);
  if (autoDestroy) effect->onPlayComplete.Add({effect, &Object::Dispose});
  effect->onPlayComplete.Add(std::move(onPlayComplete));
  return effect;
}

UIParticle* PlayParticle(Prefab prefabs, Vec3 position, Action onPlayComplete, bool needZoom) {
  return PlayParticle(std::move(prefabs), &tk::Root::inst(), position, true, -1,
                      std::move(onPlayComplete), needZoom);
}

}  // namespace cabinet::UIParticleTool
