#include "games/shapes/tray/tray_layout.h"

#include <functional>
#include <limits>
#include <numeric>

namespace cabinet::tray {
namespace {

constexpr Vec2 LEAST_GAP{16, 12};
/// A little zoom is given up for rows that are evenly filled.
constexpr float ELBOW_ROOM_WORTH = 0.5f;

/// The numbers of the pieces that stand side by side.
using Row = std::span<int>;
using Rows = std::vector<Row>;

/// The row's size without gaps.
Vec2 SizeOf(Row row, std::span<const Vec2> sizes) {
  Vec2 size{};
  for (int piece : row) size = {size.x + sizes[piece].x, std::max(size.y, sizes[piece].y)};
  return size;
}

/// The greatest zoom that the area's width allows, and that its height does.
Vec2 ZoomLimits(const Rows& rows, std::span<const Vec2> sizes, Vec2 area) {
  float across = std::numeric_limits<float>::max(), height = 0;
  for (Row row : rows) {
    const Vec2 size = SizeOf(row, sizes);
    across = std::min(across, (area.x - LEAST_GAP.x * row.size()) / size.x);
    height += size.y;
  }
  return {across, (area.y - LEAST_GAP.y * rows.size()) / height};
}

/// Every way to break the line into two rows or three.
std::vector<Rows> Breaks(Row line) {
  std::vector<Rows> ways;
  for (std::size_t second = 1; second < line.size(); ++second) {
    const Row top = line.first(second), rest = line.subspan(second);
    ways.push_back({top, rest});
    for (std::size_t third = 1; third < rest.size(); ++third) {
      ways.push_back({top, rest.first(third), rest.subspan(third)});
    }
  }
  return ways;
}

/// Spreads what room is left evenly over the rows, and within each over its pieces.
std::vector<Rect> Spread(const Rows& rows, std::span<const Vec2> sizes, Vec2 area, float zoom) {
  float spareHeight = area.y;
  for (Row row : rows) spareHeight -= SizeOf(row, sizes).y * zoom;

  std::vector<Rect> slots(sizes.size());
  Vec2 corner{};
  for (Row row : rows) {
    const Vec2 size = SizeOf(row, sizes) * zoom;
    const float height = size.y + spareHeight / rows.size();
    for (int piece : row) {
      slots[piece] = {corner, {sizes[piece].x * zoom + (area.x - size.x) / row.size(), height}};
      corner.x += slots[piece].size.x;
    }
    corner = {0, corner.y + height};
  }
  return slots;
}

}  // namespace

TrayLayout ArrangeSlots(std::span<const Vec2> sizes, Vec2 area, int oneRowLimit) {
  std::vector<int> line(sizes.size());
  std::iota(line.begin(), line.end(), 0);
  std::ranges::stable_sort(line, std::greater(), [&](int piece) { return sizes[piece].y; });

  const auto merit = [&](const Rows& rows) {
    const Vec2 limits = ZoomLimits(rows, sizes, area);
    return std::min(limits.x, limits.y) + ELBOW_ROOM_WORTH * limits.x / rows.size();
  };
  const Rows rows =
      std::ssize(line) <= oneRowLimit ? Rows{line} : std::ranges::max(Breaks(line), {}, merit);
  for (Row row : rows) std::ranges::sort(row);
  const Vec2 limits = ZoomLimits(rows, sizes, area);
  const float zoom = std::min(limits.x, limits.y);
  return {zoom, Spread(rows, sizes, area, zoom)};
}

}  // namespace cabinet::tray
