#pragma once

#include "platform/engine/scene_object.h"

namespace cabinet {

namespace LayerDefine {
inline constexpr int UI = engine::UI_LAYER;
}

namespace SortingLayer {
inline constexpr char DEF[] = "Default", MAP[] = "Map", SPRITE[] = "Sprite", UI[] = "UI";
}

/// The kind of device that the app is made for.
namespace Capabilities {
inline constexpr int Platform = 11;
inline constexpr char Os[] = "Android";
}  // namespace Capabilities

}  // namespace cabinet
