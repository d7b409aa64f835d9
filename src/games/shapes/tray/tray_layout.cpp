#include "games/shapes/tray/tray_layout.h"

namespace cabinet::tray {
namespace {

constexpr float LEAST_GAP = 12;
constexpr int TWO_ROW_LIMIT = 12;

}  // namespace

std::vector<Rect> ArrangeSlots(std::span<const Vec2> sizes, Vec2 area, int rows) {
  const int count = static_cast<int>(sizes.size());
  const auto startOf = [&](int row) { return (count * row + rows - 1) / rows; };

  std::vector<Vec2> needs(rows);
  float spareHeight = area.y;
  for (int row = 0; row < rows; ++row) {
    for (int i = startOf(row); i < startOf(row + 1); ++i) {
      needs[row] = {needs[row].x + sizes[i].x, std::max(needs[row].y, sizes[i].y)};
    }
    spareHeight -= needs[row].y;
  }

  std::vector<Rect> slots;
  Vec2 corner{};
  for (int row = 0; row < rows; ++row) {
    const float height = needs[row].y + spareHeight / rows;
    for (int i = startOf(row); i < startOf(row + 1); ++i) {
      const float width = sizes[i].x + (area.x - needs[row].x) / (startOf(row + 1) - startOf(row));
      slots.push_back({corner, {width, height}});
      corner.x += width;
    }
    corner = {0, corner.y + height};
  }
  return slots;
}

bool FitsSlots(std::span<const Vec2> sizes, Vec2 area, int rows) {
  const auto hasRoom = [](Vec2 size, const Rect& slot) {
    return size.x + LEAST_GAP <= slot.size.x && size.y + LEAST_GAP <= slot.size.y;
  };
  return std::ranges::equal(sizes, ArrangeSlots(sizes, area, rows), hasRoom);
}

int RowsFor(int pieceCount, int oneRowLimit) {
  return pieceCount <= oneRowLimit ? 1 : pieceCount <= TWO_ROW_LIMIT ? 2 : 3;
}

}  // namespace cabinet::tray
