/*
 * Fits the UI around a cut-out, and converts pixels to density-independent units and UI units to
 * pixels. AdaptCutoutScreen stores the size in a shared Cutout, from which FitRootBesideCutout
 * lays out the root at once and again on each resize.
 */
#include "core/screen_adapt_util.h"

#include <cctype>
#include <cmath>

#include "platform/base/enum_names.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/toolkit/stage.h"

namespace cabinet {
namespace ScreenAdaptUtil {
namespace {

using enum ManufacturerType;

struct Cutout {
  int size = 0;
};

// At a content scale of 2, 89 pixels are 44.5 units, so a stage 640 wide gets a root 596 wide at x
// 44.5. Rounding up leaves no gap at the right edge.
void FitRootBesideCutout() {
  tk::Stage& stage = tk::Stage::inst();
  const float inset = static_cast<float>(Instance<Cutout>().size) / stage.ContentScale();
  stage.GetRoot().SetSize(glm::ceil(stage.Size() - Vec2(inset, 0)));
  stage.GetRoot().SetX(inset);
}

}  // namespace

ManufacturerType manufacturer() {
  std::string model = host::Device::inst().model;
  // toupper is undefined for most negative values, so the char is made unsigned first.
  for (char& c : model) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (ManufacturerType maker : {SAMSUNG, HUAWEI, VIVO, OPPO, XIAOMI}) {
    if (model.find(EnumName(maker)) != model.npos) return maker;
  }
  return NONE;
}

int CutoutSize() {
  switch (manufacturer()) {
    case HUAWEI: return CutoutSizeInHuaWei;
    case XIAOMI: return CutoutSizeInXiaomi;
    case OPPO: return CutoutSizeInOppo;
    case VIVO: return CutoutSizeInVivo;
    default: return 0;
  }
}

void AdaptCutoutScreen(int size) {
  Instance<Cutout>().size = size;
  FitRootBesideCutout();
  tk::Stage::inst().onResized.Add(FitRootBesideCutout);
}

void AdaptWidthAspect() {
  const IVec2 screen = host::Screen::inst().size;
  // A screen of 2000 by 1000 qualifies; one of 1999 by 1000 does not.
  if (screen.x >= 2 * screen.y) tk::Stage::inst().SetMatchWidth(true);
}

}  // namespace ScreenAdaptUtil

namespace UnitCvtUtil {
namespace {

float ToDP(float pix) {
  const float dpi = host::Screen::inst().dpi;
  return dpi > 0 ? pix * ScreenAdaptUtil::StandDpi / dpi : pix;
}

}  // namespace

int Pix2DP(float pix) { return static_cast<int>(ToDP(pix)); }

// Adding a half before the cut to integers rounds: 101 pixels at 320 dpi are 50.5, which gives 51
// here and 50 in Pix2DP.
IVec2 Size2DP(Vec2 sizeInPix) { return Vec2(ToDP(sizeInPix.x), ToDP(sizeInPix.y)) + 0.5f; }

Vec2 UiSize2ActualPix(Vec2 size) { return size * tk::Stage::inst().ContentScale(); }

}  // namespace UnitCvtUtil
}  // namespace cabinet
