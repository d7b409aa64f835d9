#pragma once

#include <optional>
#include <string_view>

#include "games/packing/packing.h"
#include "platform/geometry/polygon.h"

/// Areas whose edges run along the grid or its diagonals. The diagonals cut each cell into four
/// triangles, and a region is a list of those. Each is named by a spot inside it, in quarters of a
/// grid unit: those of the first cell are (2, 1), (3, 2), (2, 3) and (1, 2).
namespace cabinet::tangram {

using Region = packing::Spots;
inline constexpr int SPOTS_PER_UNIT = 4;

Region RegionOfCells(const packing::Spots& cells);
Region RegionInside(const geo::Polygon& polygon);
/// From words that are the lines of a picture. '#' is a whole cell and '.' none; 'p', 'q', 'b' and
/// 'd' are the halves that lie where those letters are round: top left, top right, bottom left and
/// bottom right.
Region RegionOfPicture(std::string_view picture);

/// The size of the grid around it, in units.
IVec2 SizeInUnits(const Region& region);
std::vector<Region> ConnectedParts(const Region& region);

struct Outline {
  /// All run clockwise, and have no corners that are straight.
  geo::Polygon outer;
  std::vector<geo::Polygon> holes;
};
/// Nothing unless the region is in one piece, no edge of it touches another, and its corners all
/// lie on whole units.
std::optional<Outline> Trace(const Region& region);

}  // namespace cabinet::tangram
