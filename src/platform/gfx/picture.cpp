/*
 * Allocates pixel buffers, reads single pixels back as plain colours, and encodes a picture as PNG
 * in memory before it is written to disk.
 */
#include "platform/gfx/picture.h"

#include <string>

#include "platform/base/files.h"
#include "platform/gfx/backend.h"

namespace cabinet::gfx {

Picture::Picture(IVec2 size)
    : _size(glm::max(size, 1)), _pixels(static_cast<std::size_t>(_size.x) * _size.y) {}

Color Picture::At(IVec2 point) const {
  if (point.x < 0 || point.y < 0 || point.x >= _size.x || point.y >= _size.y) return Color::CLEAR;
  const Pixel pixel = Row(point.y)[point.x];
  // Dividing by the opacity undoes the premultiplying: 0x80400000 has red 64 of 128, so it reads
  // as red 0.5 at an opacity of 128/255.
  const auto channel = [&](int shift) { return static_cast<float>(pixel >> shift & 255); };
  const float alpha = channel(24);
  if (alpha == 0) return Color::CLEAR;
  return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

bool Picture::SavePng(const std::filesystem::path& path) const {
  // Cairo hands over the PNG in chunks, which this gathers in order.
  const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string bytes;
  cairo_surface_write_to_png_stream(SurfaceOn(*this).get(), append, &bytes);
  return WriteFile(path, bytes);
}

}  // namespace cabinet::gfx
