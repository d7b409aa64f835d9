/*
 * Decides where a tangram piece may lie and carries out the moves on the model. FindLanding walks
 * the candidates of GetAroundPos and takes the first that CanPlaceShape accepts. Place and Unplace
 * change the map of placed pieces and then work out anew which piece the guide waits for; tips and
 * resets are built on these two. The model must hold a level, and the landing search also needs a
 * valid selected piece.
 */
#include "games/shapes/tangram/rules/tangram_model_proxy.h"

#include <algorithm>

#include "platform/base/vector.h"

namespace cabinet::tangram {
namespace {

using geo::Point, geo::Polygon;

constexpr double GUIDE_TOLERANCE = 0.1;
// A negative offset shrinks the piece, so one that lies flush with the container's edge still
// counts as inside.
constexpr double CONTAINER_OFFSET = -0.05;
// They differ, so that the edges of two shrunk pieces never fall on one line.
constexpr double FIRST_OVERLAP_OFFSET = -0.049, SECOND_OVERLAP_OFFSET = -0.051;
// In grid units and for each axis: a corner exactly one unit away still snaps, one 1.05 away does
// not.
constexpr float SNAP_REACH = 1.05f;

struct Snap {
  Point position;
  float distance;
};

/// The position that puts the piece's nearest corner on the point, if any is within reach.
std::optional<Snap> SnapTo(Point point, const Polygon& piece, Point target) {
  std::optional<Snap> nearest;
  for (const Point& corner : piece.vertices) {
    // The piece's corner would lie at target + corner, and the gap is what it lacks to the point.
    // For target (2, 3), corner (1, 0) and point (3.5, 3) the gap is (0.5, 0), the snapped
    // position (2.5, 3) and the distance 0.25.
    const Vec2 gap(point - target - corner);
    if (std::abs(gap.x) >= SNAP_REACH || std::abs(gap.y) >= SNAP_REACH) continue;
    // The square of the distance is enough, as it is only compared with others.
    const float distance = glm::dot(gap, gap);
    if (!nearest || distance < nearest->distance) nearest = Snap{point - corner, distance};
  }
  return nearest;
}

}  // namespace

bool TangramModelProxy::CanPlaceShape(const Polygon& polygon) const {
  if (Level().IsGuideLevel() && !IsAtStandardPos(polygon)) return false;
  if (!Level().canPlaceContainer.Contains(polygon.Offset(CONTAINER_OFFSET))) return false;
  const auto overlaps = [&](const Polygon& other) { return IsShapeOverlap(polygon, other); };
  return std::ranges::none_of(Level().lstHollowedPolygon, overlaps) &&
         std::ranges::none_of(_modelTangram.dicPlacedPolygon, [&](const auto& placed) {
           // A piece taken from the board stays in the map while it is held, so without this test
           // it would collide with its own old place.
           return placed.first != _modelTangram.selectIndex && overlaps(placed.second);
         });
}

bool TangramModelProxy::IsAtStandardPos(const Polygon& polygon) const {
  const int piece = _modelTangram.selectIndex;
  if (piece < 0 || piece >= std::ssize(Level().lstStandardPos)) {
    Log::Error("mode = {} level = {}selectIndex = {} {} the piece has no standard position",
               Level().mode, Level().level, piece, ToJson(polygon).Dump());
    return false;
  }
  return geo::NearlyEqual(polygon.Bounds().min, Level().lstStandardPos[piece], GUIDE_TOLERANCE);
}

bool TangramModelProxy::IsShapeOverlap(const Polygon& polygon1, const Polygon& polygon2) {
  // Pieces whose bounds do not meet cannot overlap, which spares the costlier polygon work below.
  if (!polygon1.Bounds().Meets(polygon2.Bounds())) return false;
  const Polygon a = polygon1.Offset(FIRST_OVERLAP_OFFSET);
  const Polygon b = polygon2.Offset(SECOND_OVERLAP_OFFSET);
  // One piece may lie wholly inside another without their edges crossing. Two equal pieces on one
  // spot shrink to nested outlines, and the Contains tests catch that case.
  return a.Intersects(b) || polygon1.Contains(b) || polygon2.Contains(a);
}

bool TangramModelProxy::IsGameFinish() const {
  // The map has one entry for each placed piece, however often it was moved, so comparing sizes is
  // enough.
  return _modelTangram.dicPlacedPolygon.size() >= Level().lstPolygon.size();
}

bool TangramModelProxy::CanSelect(int piece) const {
  return !IsTipPlaced(piece) && (!Level().IsGuideLevel() || piece == _modelTangram.currGuideIndex);
}

std::vector<Point> TangramModelProxy::GetAroundPos(Point target, Point size) const {
  const Polygon& piece = Level().lstPolygon[_modelTangram.selectIndex];
  std::vector<Snap> snaps;
  for (const Point& point : Level().basePoint) {
    if (const auto snap = SnapTo(point, piece, target)) snaps.push_back(*snap);
  }
  // Snaps from different points compete by distance, and the stable sort keeps equal ones in the
  // order of basePoint.
  std::ranges::stable_sort(snaps, {}, &Snap::distance);

  std::vector<Point> candidates;
  for (const Snap& snap : snaps) candidates.push_back(snap.position);

  const Point nearest(glm::roundEven(Vec2(target))), center = target + size / 2.0;
  // Each sign points from the piece's centre to the board's middle. On a 10 by 10 board a centre
  // at (3, 7) gives (1, −1), so the step (1, 1) below tries one column right and one line up. The
  // steps that lead outwards on both axes come last.
  const Point inwards(center.x < Level().columnCount / 2 ? 1 : -1,
                      center.y < Level().lineCount / 2 ? 1 : -1);
  for (const Point& step :
       {Point(0, 0), {1, 1}, {0, 1}, {1, 0}, {-1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, -1}}) {
    candidates.push_back(nearest + step * inwards);
  }
  return candidates;
}

std::optional<Point> TangramModelProxy::FindLanding(Point target, Point size) const {
  const Polygon& piece = Level().lstPolygon[_modelTangram.selectIndex];
  for (const Point& position : GetAroundPos(target, size)) {
    if (CanPlaceShape(piece.Translated(position))) return position;
  }
  return std::nullopt;
}

void TangramModelProxy::Place(int piece, Point position) {
  // Assigning through the index replaces an earlier entry, so a piece can be moved without Unplace
  // first.
  _modelTangram.dicPlacedPolygon[piece] = Level().lstPolygon[piece].Translated(position);
  _modelTangram.currGuideIndex = FirstUnplaced();
}

void TangramModelProxy::Unplace(int piece) {
  _modelTangram.dicPlacedPolygon.erase(piece);
  _modelTangram.currGuideIndex = FirstUnplaced();
}

std::optional<TangramModelProxy::Tip> TangramModelProxy::TipHandle() {
  if (IsGameFinish()) return std::nullopt;
  // Fewer entries than pieces means that the first gap lies below the piece count, so the index is
  // valid.
  Tip tip{FirstUnplaced()};
  const Polygon place = Level().StandardPolygon(tip.piece);
  for (const auto& [piece, polygon] : _modelTangram.dicPlacedPolygon) {
    if (IsShapeOverlap(place, polygon)) tip.displaced.push_back(piece);
  }
  // The pieces are collected first and removed afterwards, because erasing inside the loop above
  // would invalidate its iterator.
  for (int piece : tip.displaced) Unplace(piece);
  Place(tip.piece, Level().lstStandardPos[tip.piece]);
  _modelTangram.lstTipPlacedShape.push_back(tip.piece);
  return tip;
}

std::vector<int> TangramModelProxy::ResetHandle() {
  std::vector<int> taken;
  for (const auto& [piece, polygon] : _modelTangram.dicPlacedPolygon) {
    if (!IsTipPlaced(piece)) taken.push_back(piece);
  }
  for (int piece : taken) Unplace(piece);
  return taken;
}

bool TangramModelProxy::IsTipPlaced(int piece) const {
  return std::ranges::count(_modelTangram.lstTipPlacedShape, piece) > 0;
}

int TangramModelProxy::FirstUnplaced() const {
  // With pieces 0, 1 and 3 on the board this stops at 2.
  int piece = 0;
  while (_modelTangram.IsPlaced(piece)) ++piece;
  return piece;
}

}  // namespace cabinet::tangram
