#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/vector.h"

namespace cabinet::gfx {

/// 0xAARRGGBB, with the colours premultiplied by the opacity.
using Pixel = std::uint32_t;

/// A rectangle of pixels, row after row with no gap, clear when made.
class Picture {
 public:
  /// At least one pixel each way.
  explicit Picture(IVec2 size);

  IVec2 Size() const { return _size; }
  std::size_t Bytes() const { return _pixels.size() * sizeof(Pixel); }
  Pixel* Row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _size.x; }
  const Pixel* Row(int y) const { return const_cast<Picture*>(this)->Row(y); }
  /// Clear outside the picture.
  Color At(IVec2 point) const;

  /// A failure is logged.
  [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

  bool operator==(const Picture&) const = default;

 private:
  IVec2 _size;
  std::vector<Pixel> _pixels;
};

}  // namespace cabinet::gfx
