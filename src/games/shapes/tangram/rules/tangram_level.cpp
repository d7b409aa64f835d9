/*
 * Converts a tangram level between JSON text and its struct. Reading checks each point and polygon
 * as it is met and the level as a whole at the end, so later code can index pieces and positions
 * without further tests. Writing uses the same keys and makes no checks.
 */
#include "games/shapes/tangram/rules/tangram_level.h"

namespace cabinet::tangram {
namespace {

/// No coordinate of a real level comes near it, and none beyond it could be drawn.
constexpr double FARTHEST = 1e4;

geo::Point ReadPoint(const Json& json) {
  const geo::Point point{json.Get("x", 0.0), json.Get("y", 0.0)};
  // The tolerance serves as a limit here: a point passes while it is within FARTHEST of the
  // origin.
  Require(geo::NearlyEqual(point, {}, FARTHEST), "a point lies too far away");
  return point;
}

geo::Polygon ReadPolygon(const Json& json) {
  geo::Polygon polygon{json.GetList("vertices", ReadPoint)};
  // With y running down, the corners (0, 0), (1, 0), (1, 1), (0, 1) run clockwise and have area
  // +1. In reverse order they give −1 and are refused, as is a polygon without area.
  Require(polygon.SignedArea() > 0, "a polygon is empty or does not run clockwise");
  return polygon;
}

TangramLevelData ReadLevel(const Json& json) {
  TangramLevelData level;
  // The struct's own value is passed as the fallback, so a text without this key keeps 10 lines.
  level.lineCount = json.Get("lineCount", level.lineCount);
  level.columnCount = json.Get("columnCount", level.columnCount);
  level.canPlaceContainer = ReadPolygon(json["canPlaceContainer"]);
  level.lstHollowedPolygon = json.GetList("lstHollowedPolygon", ReadPolygon);
  level.basePoint = json.GetList("basePoint", ReadPoint);
  level.lstPolygon = json.GetList("lstPolygon", ReadPolygon);
  level.lstStandardPos = json.GetList("lstStandardPos", ReadPoint);
  level.lstGuideTransition = json.Get("lstGuideTransition", level.lstGuideTransition);

  Require(level.lineCount > 0 && level.columnCount > 0, "the area is empty");
  Require(std::max(level.lineCount, level.columnCount) <= FARTHEST, "the area is too large");
  Require(level.PieceCount() > 0 && level.PieceCount() <= MAX_PIECES, "it needs 1 to {} pieces",
          MAX_PIECES);
  // Pieces and positions are matched by index, as in StandardPolygon, so a shorter list would be
  // read past its end.
  Require(level.lstStandardPos.size() == level.lstPolygon.size(),
          "it needs one standard position for each piece");
  for (const geo::Polygon& piece : level.lstPolygon) {
    // Positions are those of the top-left corner. A piece whose bounds began at (2, 0) would lie
    // two units to the right of each position given to it.
    Require(geo::NearlyEqual(piece.Bounds().min, {}, 1e-3), "a piece does not start at (0, 0)");
  }
  return level;
}

Json WriteNumber(double number) {
  // Whole values are written as integers, so 3.0 becomes 3 while 2.5 stays as it is.
  return number == std::floor(number) ? Json(static_cast<long>(number)) : Json(number);
}

Json WritePoint(const geo::Point& point) {
  return Json::Object({{"x", WriteNumber(point.x)}, {"y", WriteNumber(point.y)}});
}

Json WriteList(const auto& items, auto write) {
  Json list = Json::Array();
  for (const auto& item : items) list.Push(write(item));
  return list;
}

}  // namespace

std::optional<TangramLevelData> ParseTangramLevel(std::string_view text) {
  return ReadJson(text, "@TangramIOManager bad level", ReadLevel);
}

std::string ToText(const TangramLevelData& level) {
  return Json::Object({{"lineCount", level.lineCount},
                       {"columnCount", level.columnCount},
                       {"canPlaceContainer", ToJson(level.canPlaceContainer)},
                       {"lstHollowedPolygon", WriteList(level.lstHollowedPolygon, ToJson)},
                       {"basePoint", WriteList(level.basePoint, WritePoint)},
                       {"lstPolygon", WriteList(level.lstPolygon, ToJson)},
                       {"lstStandardPos", WriteList(level.lstStandardPos, WritePoint)},
                       {"lstGuideTransition", level.lstGuideTransition}})
      .Dump();
}

Json ToJson(const geo::Polygon& polygon) {
  return Json::Object({{"vertices", WriteList(polygon.vertices, WritePoint)}});
}

}  // namespace cabinet::tangram
