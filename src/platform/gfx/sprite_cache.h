#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/gfx/sprite.h"

namespace cabinet::gfx {

/// The pixels of the sprites drawn lately. Only this folder includes it.
class SpriteCache {
 public:
  using Raster = std::shared_ptr<const Picture>;

  /// Tells one frame's requests from the next one's.
  void BeginFrame();

  /// The sprite's bounds rendered to `size` pixels, turned or mirrored by `orientation`.
  Raster Exact(const Sprite& sprite, Color color, IVec2 size, const Transform& orientation);

  /// The same, unless the size is new and the sprite is known at another. Then it is probably
  /// growing or shrinking, and rendering it anew for each frame would be too slow.
  Raster Settled(const Sprite& sprite, Color color, IVec2 size, const Transform& orientation);

  /// The sprite, upright, in any size that can be stretched to `size` and still look good.
  Raster Stretchable(const Sprite& sprite, Color color, IVec2 size);

 private:
  struct Key {
    std::uint64_t identity;
    std::uint32_t color;
    int orientation, width, height;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    Raster raster;
    std::uint64_t lastFrame = 0;
  };

  static Key KeyOf(const Sprite& sprite, Color color, IVec2 size, const Transform& orientation);
  void Evict();

  std::map<Key, Entry> _entries;
  std::size_t _bytes = 0, _keptBytes = 0;
  std::uint64_t _frame = 1;
};

}  // namespace cabinet::gfx
