#pragma once

#include <vector>

#include "platform/tween/ease.h"
#include "ui/particles/ui_particle.h"

namespace cabinet::UIParticleTool {

using Prefab = engine::Asset<engine::ObjectTemplate>;

/// Flies an effect along a path of points on the root, then disposes it and calls back. A path of
/// more than two points is smoothed, with `smooth` samples for each. One of fewer is logged, and
/// gives null. Without a parent, the effect goes on the root.
Tween* FlyParticle(Prefab prefabs, std::vector<Vec3> lstPaths, float duration,
                   tk::Component* parent = nullptr, Action onPlayComplete = {},
                   Ease ease = Ease::LINEAR, int smooth = 10);

/// Plays an effect in `parent`; a negative `childIndex` puts it in front.
UIParticle* PlayParticle(Prefab prefabs, tk::Component* parent, Vec2 position,
                         bool autoDestroy = true, int childIndex = -1, Action onPlayComplete = {},
                         bool needZoom = true);
/// Plays an effect on the root, and disposes it afterwards.
UIParticle* PlayParticle(Prefab prefabs, Vec3 position, Action onPlayComplete = {},
                         bool needZoom = true);

}  // namespace cabinet::UIParticleTool
