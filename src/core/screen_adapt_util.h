#pragma once

#include "platform/base/vector.h"

namespace cabinet {

/// Screen cut-outs. No device is taken to have one, but their sizes are known by maker, in pixels.
namespace ScreenAdaptUtil {

enum class ManufacturerType { NONE, HUAWEI, XIAOMI, OPPO, VIVO, SAMSUNG, APPLE };

inline constexpr bool HasCutoutInScreen = false, HasCutoutInHuaWei = false,
                      HasCutoutInXiaomi = false, HasCutoutInOppo = false, HasCutoutInVivo = false;
inline constexpr int CutoutSizeInHuaWei = 0, CutoutSizeInXiaomi = 89, CutoutSizeInOppo = 80,
                     CutoutSizeInVivo = 32;
inline constexpr bool IsPad = false, IsAS = false;
/// The density at which a density-independent unit is one pixel.
inline constexpr int StandDpi = 160;

/// From the device's model name.
ManufacturerType manufacturer();
int CutoutSize();

/// Keeps the UI clear of that many pixels at the screen's left edge, from now on.
void AdaptCutoutScreen(int size);
/// Fits the design's width to a screen that is at least twice as wide as it is high.
void AdaptWidthAspect();

}  // namespace ScreenAdaptUtil

/// A screen that reports no density counts as `StandDpi`.
namespace UnitCvtUtil {

/// Rounds down.
int Pix2DP(float pix);
/// Rounds to the nearest.
IVec2 Size2DP(Vec2 sizeInPix);
Vec2 UiSize2ActualPix(Vec2 size);

}  // namespace UnitCvtUtil

}  // namespace cabinet
