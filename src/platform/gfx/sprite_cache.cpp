/*
 * Keeps rendered sprites in a sorted map and hands them out as shared pointers, so a raster in use
 * outlives its eviction. `BeginFrame` must run once a frame, because the lookups stamp entries
 * with its counter, and both eviction and `Settled` judge by that stamp. An entry without a raster
 * only records that a size was asked for.
 */
#include "platform/gfx/sprite_cache.h"

#include <atomic>

#include "platform/gfx/redraw.h"

namespace cabinet::gfx {
namespace {

/// How much may be added to what the last eviction kept, before the next.
constexpr std::size_t BYTE_BUDGET = 2 << 20;
constexpr std::size_t ENTRY_BUDGET = 4096;
/// A sprite of more pixels each way is stretched from one of this size.
constexpr int LARGEST = 4096;

// Reads the axes as digits worth 27, 9, 3 and 1. While each is -1, 0 or 1, no two orientations
// share a code: upright gives 27 + 1 = 28.
int Code(const Transform& o) {
  return static_cast<int>(27 * o.xAxis.x + 9 * o.xAxis.y + 3 * o.yAxis.x + o.yAxis.y);
}

}  // namespace

// Counts up from 1, and is atomic so that threads cannot draw the same number.
std::uint64_t Sprite::NewIdentity() {
  static std::atomic<std::uint64_t> last;
  return ++last;
}

SpriteCache::Key SpriteCache::KeyOf(const Sprite& sprite, Color color, IVec2 size,
                                    const Transform& orientation) {
  return {sprite.Identity(), color.Pack(), Code(orientation), size.x, size.y};
}

void SpriteCache::BeginFrame() {
  if (_bytes > _keptBytes + BYTE_BUDGET || _entries.size() > ENTRY_BUDGET) Evict();
  ++_frame;
}

void SpriteCache::Evict() {
  // What the last frames drew stays, whatever its size.
  std::erase_if(_entries, [&](const auto& item) {
    const Entry& entry = item.second;
    // This runs before the counter steps: at frame 10, entries of frame 8 stay and those of frame
    // 7 go.
    if (entry.lastFrame + 2 >= _frame) return false;
    if (entry.raster) _bytes -= entry.raster->Bytes();
    return true;
  });
  _keptBytes = _bytes;
}

SpriteCache::Raster SpriteCache::Exact(const Sprite& sprite, Color color, IVec2 size,
                                       const Transform& orientation) {
  Entry& entry = _entries[KeyOf(sprite, color, size, orientation)];
  entry.lastFrame = _frame;
  if (!entry.raster) {
    // The turned bounds are moved to the origin, then stretched to fill the picture.
    const Rect turned = orientation.Bounds(sprite.Bounds());
    auto picture = std::make_shared<Picture>(size);
    sprite.Render(*picture,
                  Transform::Scaling(Vec2(size) / turned.size) *
                      Transform::Translation(-turned.position) * orientation,
                  color);
    _bytes += picture->Bytes();
    entry.raster = std::move(picture);
  }
  return entry.raster;
}

SpriteCache::Raster SpriteCache::Settled(const Sprite& sprite, Color color, IVec2 size,
                                         const Transform& orientation) {
  if (size.x > LARGEST || size.y > LARGEST) return nullptr;
  const Key key = KeyOf(sprite, color, size, orientation);
  // The least key of this sprite and colour, so any orientation or size counts as known. The
  // search must come before the entry below is added, or it would find that one.
  const auto sibling = _entries.lower_bound({key.identity, key.color, INT32_MIN});
  const bool isKnown = sibling != _entries.end() && sibling->first.identity == key.identity &&
                       sibling->first.color == key.color;

  Entry& entry = _entries[key];
  if (entry.raster || !isKnown || entry.lastFrame + 1 == _frame) {
    return Exact(sprite, color, size, orientation);
  }
  // If the next frame asks for the same size, it gets it sharp.
  entry.lastFrame = _frame;
  // Without this the next frame might not be drawn, and the sprite would stay blurred.
  RequestRedraw();
  return nullptr;
}

SpriteCache::Raster SpriteCache::Stretchable(const Sprite& sprite, Color color, IVec2 size) {
  size = glm::min(size, LARGEST);
  // For a size of 100 by 50, accepts rasters from 80 by 40 and up to 200 wide. Keys sort by width
  // before height, so too great a width ends the search, while too small a height only skips an
  // entry.
  Key least = KeyOf(sprite, color, size * 4 / 5, {});
  for (auto found = _entries.lower_bound(least); found != _entries.end(); ++found) {
    auto& [key, entry] = *found;
    if (key.identity != least.identity || key.color != least.color ||
        key.orientation != least.orientation || key.width > 2 * size.x) {
      break;
    }
    if (entry.raster && key.height >= least.height) {
      entry.lastFrame = _frame;
      return entry.raster;
    }
  }
  // With room to grow into.
  return Exact(sprite, color, glm::min(size * 3 / 2, LARGEST), {});
}

}  // namespace cabinet::gfx
