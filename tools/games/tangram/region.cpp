/*
 * Builds regions from cells, polygons or pictures, and measures, splits and outlines them. Each
 * spot stands for one of the four triangles between a cell's centre and its sides. Splitting and
 * tracing both look across the three edges of such a triangle: one spreads to the neighbours it
 * finds, the other keeps the edges without one and joins them into loops.
 */
#include "games/tangram/region.h"

#include <utility>

#include "games/packing/boards.h"

namespace cabinet::tangram {
namespace {

using packing::CellSet, packing::SIDES;

IVec2 CenterOfCell(IVec2 cell) { return cell * SPOTS_PER_UNIT + SPOTS_PER_UNIT / 2; }

struct Triangle {
  // The spot (3, 2) has the centre (2, 2) and lies (1, 0) out from it, so its corners are (2, 2),
  // (4, 0), (4, 4) and its neighbours (2, 1), (5, 2), (2, 3).
  explicit Triangle(IVec2 spot) {
    const IVec2 center = CenterOfCell(spot / SPOTS_PER_UNIT);
    const IVec2 out = spot - center, along{-out.y, out.x};
    corners = {center, center + 2 * (out - along), center + 2 * (out + along)};
    neighbours = {center - along, center + 3 * out, center + along};
  }

  /// Clockwise, with the spot across the edge that begins at each corner.
  std::array<IVec2, 3> corners, neighbours;
};

struct Edge {
  IVec2 from, to;
};

/// Takes one closed boundary out of the edges, which must not branch.
std::optional<geo::Polygon> TakeLoop(std::vector<Edge>& edges) {
  geo::Polygon loop;
  const Edge first = edges.front();
  for (Edge edge = first; loop.vertices.empty() || edge.from != first.from;) {
    // The first edge stays in the list until the loop comes back to it, which ends the walk.
    const auto next = std::ranges::find(edges, edge.to, &Edge::from);
    if (next->to - next->from != edge.to - edge.from) {
      // A turn in the middle of a cell is not at a whole point, so it has no vertex.
      if (edge.to % SPOTS_PER_UNIT != IVec2()) return std::nullopt;
      loop.vertices.emplace_back(edge.to / SPOTS_PER_UNIT);
    }
    edge = *next;
    edges.erase(next);
  }
  return loop;
}

}  // namespace

Region RegionOfCells(const packing::Spots& cells) {
  Region region;
  for (IVec2 cell : cells) {
    for (IVec2 side : SIDES) region.push_back(CenterOfCell(cell) + side);
  }
  return region;
}

Region RegionInside(const geo::Polygon& polygon) {
  Region region = RegionOfCells(CellSet(glm::ceil(polygon.Bounds().max), true).Cells());
  std::erase_if(region, [&](IVec2 spot) {
    return !polygon.Contains(geo::Point(spot) / static_cast<double>(SPOTS_PER_UNIT));
  });
  return region;
}

Region RegionOfPicture(std::string_view picture) {
  // The marks that hold the triangle on each side.
  constexpr std::array<std::string_view, 4> MARKS{"#pq", "#qd", "#bd", "#pb"};
  Region region;
  IVec2 cell{};
  for (char mark : picture) {
    if (mark == ' ' || mark == '\n') {
      // Further blanks at the start of a row do nothing, so an empty line adds no row.
      if (cell.x > 0) cell = {0, cell.y + 1};
      continue;
    }
    for (std::size_t side = 0; side < SIDES.size(); ++side) {
      if (MARKS[side].find(mark) != std::string_view::npos) {
        region.push_back(CenterOfCell(cell) + SIDES[side]);
      }
    }
    ++cell.x;
  }
  return region;
}

IVec2 SizeInUnits(const Region& region) {
  // Counts the cells touched: x from 3 to 5 gives 5 / 4 - 3 / 4 + 1 = 2.
  const IVec2 first = packing::Corner(region), last = first + packing::Extent(region) - 1;
  return last / SPOTS_PER_UNIT - first / SPOTS_PER_UNIT + 1;
}

std::vector<Region> ConnectedParts(const Region& region) {
  CellSet left(region);
  std::vector<Region> parts;
  for (IVec2 start : region) {
    if (!left.Has(start)) continue;
    Region& part = parts.emplace_back(Region{start});
    left.Set(start, false);
    for (std::size_t i = 0; i < part.size(); ++i) {
      for (IVec2 spot : Triangle(part[i]).neighbours) {
        if (left.Has(spot)) part.push_back(spot);
        // Cleared at once, so that a triangle reached from two sides joins only once.
        left.Set(spot, false);
      }
    }
  }
  return parts;
}

std::optional<Outline> Trace(const Region& region) {
  const CellSet spots(region);
  CellSet starts(packing::Corner(region) + packing::Extent(region) + 2, false);
  std::vector<Edge> edges;
  for (IVec2 spot : region) {
    const Triangle triangle(spot);
    for (int i = 0; i < 3; ++i) {
      if (spots.Has(triangle.neighbours[i])) continue;
      // A second edge from the same corner means that the boundary touches itself there.
      if (starts.Has(triangle.corners[i])) return std::nullopt;
      starts.Set(triangle.corners[i], true);
      edges.push_back({triangle.corners[i], triangle.corners[(i + 1) % 3]});
    }
  }

  Outline outline;
  while (!edges.empty()) {
    auto loop = TakeLoop(edges);
    if (!loop) return std::nullopt;
    // Holes run the other way round and are reversed to match the outer loop; a second outer loop
    // means separate parts and fails.
    if (loop->SignedArea() < 0) {
      std::ranges::reverse(outline.holes.emplace_back(*loop).vertices);
    } else if (!std::exchange(outline.outer, *loop).vertices.empty()) {
      return std::nullopt;
    }
  }
  return outline;
}

}  // namespace cabinet::tangram
