/*
 * Turns a cell's colour, piece and marks into sprite names, and gives the text colour and
 * mirroring that go with them. The coloured names are built from a table with one row per colour,
 * which is read through `LookOf`; where that finds no row, a fixed name or a grey stands in.
 * Nothing here keeps state, so the functions can be called in any order.
 */
#include "games/colourfill/color_fill/rules/sprites.h"

#include <array>

#include "platform/base/format.h"

namespace cabinet::colorfill {
namespace {

struct Look {
  const char* stem;
  const char* textColor;
};

// Indexed by the number of the `ColorType`, so the rows must stay in the order of that enum.
constexpr std::array<Look, 10> LOOKS{{{"black", "#6E6EF5"},
                                      {"blue", "#12B4DB"},
                                      {"cyan", "#02C09B"},
                                      {"green1", "#23AEA9"},
                                      {"green", "#95AB22"},
                                      {"orange", "#F48827"},
                                      {"pink", "#EE4288"},
                                      {"purple", "#B059F2"},
                                      {"red", "#FC4964"},
                                      {"yellow", "#C07732"}}};

/// By `ArrowType`.
constexpr std::array ArrowName{"arrow",      "arrow",      "arrow",     "arrow",
                               "down-left",  "down-right", "left-down", "left-up",
                               "right-down", "right-up",   "up-left",   "up-right"};

const Look* LookOf(ColorType color) {
  return color < ColorType::NONE ? &LOOKS[static_cast<int>(color)] : nullptr;
}

}  // namespace

std::string GetGridColorResName(ColorType colorType, ShapeType shapeType, bool isLock) {
  if (isLock) return "lock";
  const Look* look = LookOf(colorType);
  return look ? fmt::format("{}_{}", look->stem, static_cast<int>(shapeType)) : "bottom";
}

std::string GetColorEffectName(ColorType colorType, int effectCount) {
  const Look* look = LookOf(colorType);
  return look ? fmt::format("{}_fps_{}", look->stem, effectCount) : "black";
}

std::string GetArrowUrlName(ArrowType type) { return ArrowName[static_cast<int>(type)]; }

// Needs a `nextPoint`, which is read unchecked. On a board 5 wide, a start at column 1 counts as
// left (2 <= 5), so a path with a positive `way.y` gives 1; at column 4 (8 > 5) the same path
// gives -1. `way.x` and the row decide only when `way.y` is 0.
float StartPointScale(const PointStruct& start, IVec2 boardSize) {
  const IVec2 way = start.nextPoint->Place() - start.Place();
  const bool isLeft = 2 * start.col <= boardSize.x, isTop = 2 * start.row <= boardSize.y;
  const bool isPlain = way.y != 0 ? (way.y > 0) == isLeft : (way.x < 0) == isTop;
  return isPlain ? 1 : -1;
}

Color GetTextColor(ColorType colorType) {
  const Look* look = LookOf(colorType);
  return *Color::Parse(look ? look->textColor : "#666666");
}

}  // namespace cabinet::colorfill
