#include "platform/gfx/pixels.h"

#include <algorithm>
#include <cmath>
#include <utility>

// A clone is chosen by the loader, before the thread sanitizer has started, and the chooser's own
// instrumented code would crash the program there. That build keeps the plain loops.
#ifdef __SANITIZE_THREAD__
#define PIXEL_LOOP
#else
#define PIXEL_LOOP [[gnu::target_clones("avx2", "default")]]
#endif

namespace cabinet::gfx {
namespace {

/// Far outside any screen, and far inside `int`. A coordinate that is no number ends up here too.
constexpr float LIMIT = 1 << 20;

IVec2 ToPixels(Vec2 whole) {
  const auto limited = [](float v) { return v > -LIMIT ? std::min(v, LIMIT) : -LIMIT; };
  return {limited(whole.x), limited(whole.y)};
}

/// From 0–1 to 0–256.
unsigned Weight(float share) {
  return static_cast<unsigned>(std::clamp(share, 0.f, 1.f) * 256 + 0.5f);
}

unsigned WeightOf(Pixel pixel) { return (pixel >> 24) + (pixel >> 31); }

/// Multiplies the four channels, two at a time.
Pixel Scaled(Pixel pixel, unsigned weight) {
  constexpr Pixel EVEN = 0x00FF00FF;
  return ((pixel & EVEN) * weight >> 8 & EVEN) | ((pixel >> 8 & EVEN) * weight & ~EVEN);
}

Pixel Over(Pixel above, Pixel below) { return above + Scaled(below, 256 - (above >> 24)); }

Pixel Premultiplied(Color color) {
  const std::uint32_t rgba = color.Pack();
  return Scaled(0xFF000000 | rgba >> 8, WeightOf(rgba << 24));
}

PIXEL_LOOP void PaintSpan(Pixel* row, int from, int to, Pixel pixel) {
  if (pixel >> 24 == 255) {
    for (int x = from; x < to; ++x) row[x] = pixel;
  } else if (pixel != 0) {
    for (int x = from; x < to; ++x) row[x] = Over(pixel, row[x]);
  }
}

PIXEL_LOOP void BlendSpan(Pixel* below, const Pixel* above, int count, unsigned weight) {
  if (weight == 256) {
    for (int x = 0; x < count; ++x) below[x] = Over(above[x], below[x]);
  } else {
    for (int x = 0; x < count; ++x) below[x] = Over(Scaled(above[x], weight), below[x]);
  }
}

/// From `a` to `b` as the weight goes from 0 to 256.
Pixel Mix(Pixel a, Pixel b, unsigned weight) {
  constexpr Pixel EVEN = 0x00FF00FF;
  const Pixel even = (a & EVEN) * (256 - weight) + (b & EVEN) * weight;
  const Pixel odd = (a >> 8 & EVEN) * (256 - weight) + (b >> 8 & EVEN) * weight;
  return (even >> 8 & EVEN) | (odd & ~EVEN);
}

/// Samples a picture, which is clear all round, at evenly spaced places given in 65,536ths of a
/// pixel. It has no branches, so that eight samples are taken at a time.
PIXEL_LOOP void SampleSpan(Pixel* __restrict samples, int count, const Pixel* __restrict pixels,
                           IVec2 size, IVec2 start, IVec2 step) {
  const auto at = [=](int x, int y) {
    const int column = std::min(std::max(x, 0), size.x - 1);
    const int line = std::min(std::max(y, 0), size.y - 1);
    return pixels[line * size.x + column] & -Pixel((column == x) & (line == y));
  };
  for (int i = 0; i < count; ++i) {
    const int u = start.x + i * step.x, v = start.y + i * step.y;
    const int x = u >> 16, y = v >> 16;
    const unsigned across = u >> 8 & 255, down = v >> 8 & 255;
    samples[i] =
        Mix(Mix(at(x, y), at(x + 1, y), across), Mix(at(x, y + 1), at(x + 1, y + 1), across), down);
  }
}

/// The steps, from 0 up to `count`, at which a walk is within a pixel of a picture of that size.
std::pair<int, int> StepsInside(Vec2 start, Vec2 step, IVec2 size, int count) {
  float first = 0, last = static_cast<float>(count);
  for (int axis : {0, 1}) {
    const float near = -1 - start[axis], far = static_cast<float>(size[axis]) - start[axis];
    if (step[axis] != 0) {
      first = std::max(first, std::min(near / step[axis], far / step[axis]));
      last = std::min(last, std::max(near / step[axis], far / step[axis]));
    } else if (!(near < 0 && far > 0)) {
      return {};
    }
  }
  if (!(first < last)) return {};
  return {std::ceil(first), std::ceil(last)};
}

}  // namespace

PixelBox PixelBox::Around(const Rect& rect) {
  return {ToPixels(glm::floor(rect.position)), ToPixels(glm::ceil(rect.Max()))};
}

PixelBox PixelBox::Nearest(const Rect& rect) {
  // A little over a half, so that rounding errors cannot part two edges that meet on a half pixel.
  constexpr float HALF = 0.51f;
  return {ToPixels(glm::floor(rect.position + HALF)), ToPixels(glm::floor(rect.Max() + HALF))};
}

void Clear(Picture& picture, PixelBox area) {
  if (area.IsEmpty()) return;
  for (int y = area.min.y; y < area.max.y; ++y) {
    std::fill(picture.Row(y) + area.min.x, picture.Row(y) + area.max.x, 0);
  }
}

void Tint(Picture& picture, Color color) {
  const Pixel tint = Premultiplied(color);
  for (Pixel* pixel = picture.Row(0); pixel != picture.Row(picture.Size().y); ++pixel) {
    Pixel product = 0;
    for (int shift : {0, 8, 16, 24}) {
      product |= ((*pixel >> shift & 255) * (tint >> shift & 255) / 255) << shift;
    }
    *pixel = product;
  }
}

void PaintRoundedBox(Picture& target, PixelBox area, PixelBox box, float radius, float border,
                     Color color) {
  const Pixel pixel = Premultiplied(color);
  const IVec2 size = box.Size();
  radius = std::min(radius, static_cast<float>(std::min(size.x, size.y)) / 2);

  // The share of a pixel that is painted, by how many pixels it lies from the nearest two sides.
  const auto coverage = [&](int column, int line) {
    const Vec2 inset = Vec2(column, line) + 0.5f;
    const bool inCorner = inset.x < radius && inset.y < radius;
    const float depth =
        inCorner ? radius - glm::length(radius - inset) : std::min(inset.x, inset.y);
    const unsigned outer = Weight(depth + 0.5f);
    return border > 0 ? outer - Weight(depth - border + 0.5f) : outer;
  };
  const int edge = std::min(static_cast<int>(std::ceil(std::max(radius, border))), size.x / 2);

  for (int y = area.min.y; y < area.max.y; ++y) {
    Pixel* row = target.Row(y);
    const int line = std::min(y - box.min.y, box.max.y - 1 - y);
    const unsigned middle = coverage(edge, line);
    int column = 0;
    for (; column < edge; ++column) {
      const unsigned weight = coverage(column, line);
      if (weight == 256 && border <= 0) break;
      if (weight == 0) continue;
      for (int x : {box.min.x + column, box.max.x - 1 - column}) {
        if (x >= area.min.x && x < area.max.x) row[x] = Over(Scaled(pixel, weight), row[x]);
      }
    }
    PaintSpan(row, std::max(box.min.x + column, area.min.x),
              std::min(box.max.x - column, area.max.x), Scaled(pixel, middle));
  }
}

void Blend(Picture& target, PixelBox area, const Picture& source, IVec2 at, float opacity) {
  if (area.IsEmpty()) return;
  for (int y = area.min.y; y < area.max.y; ++y) {
    BlendSpan(target.Row(y) + area.min.x, source.Row(y - at.y) + (area.min.x - at.x), area.Size().x,
              Weight(opacity));
  }
}

void BlendTransformed(Picture& target, PixelBox area, const Picture& source,
                      const Transform& toSource, float opacity) {
  const auto toFixed = [](Vec2 v) { return IVec2(glm::clamp(v, -8192.f, 8192.f) * 65536.f); };
  if (area.IsEmpty()) return;
  std::vector<Pixel> samples(area.Size().x);
  for (int y = area.min.y; y < area.max.y; ++y) {
    // A pixel's colour is that of its centre.
    const Vec2 start = toSource(Vec2(area.min.x, y) + 0.5f) - 0.5f;
    const auto [first, last] = StepsInside(start, toSource.xAxis, source.Size(), area.Size().x);
    if (first >= last || !std::isfinite(start.x + start.y)) continue;

    SampleSpan(samples.data(), last - first, source.Row(0), source.Size(),
               toFixed(start + toSource.xAxis * static_cast<float>(first)),
               toFixed(toSource.xAxis));
    BlendSpan(target.Row(y) + area.min.x + first, samples.data(), last - first, Weight(opacity));
  }
}

void ApplyMask(Picture& picture, PixelBox area, const Picture& mask, bool reversed) {
  const Pixel flip = reversed ? 0xFF000000 : 0;
  for (int y = area.min.y; y < area.max.y; ++y) {
    Pixel* row = picture.Row(y);
    const Pixel* cover = mask.Row(y);
    for (int x = area.min.x; x < area.max.x; ++x)
      row[x] = Scaled(row[x], WeightOf(cover[x] ^ flip));
  }
}

}  // namespace cabinet::gfx
