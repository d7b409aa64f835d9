/*
 * Splits a region by cutting its bulkiest piece in two until there are enough. Each round draws
 * random wedges, keeps the cuts whose two sides both have a valid outline, and takes the one with
 * the least flaw. A piece with a hole may arise on the way, as a later cut can open it, but makes
 * the whole attempt fail if it is left at the end.
 */
#include "games/tangram/cutting.h"

#include "games/packing/boards.h"

namespace cabinet::tangram {
namespace {

using packing::CellSet, packing::Spots;

constexpr int CUTS_COMPARED = 10, CUTS_TRIED = 80;
constexpr std::array<IVec2, 8> COMPASS{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

struct Piece {
  Region region;
  Outline outline;

  int Corners() const {
    auto corners = outline.outer.vertices.size();
    for (const geo::Polygon& hole : outline.holes) corners += hole.vertices.size() + 4;
    return static_cast<int>(corners);
  }
  /// How badly it needs cutting: for its size, its sprawl, its corners or its holes.
  int Bulk() const {
    // A full rectangle of 2 by 3 cells has 24 spots, so its bulk is 24 + (4 + 9) / 2 + 4 * 4 = 46.
    const IVec2 size = SizeInUnits(region);
    return static_cast<int>(region.size()) + (size.x * size.x + size.y * size.y) / 2 +
           4 * Corners() + (outline.holes.empty() ? 0 : 1000);
  }
};

struct Cut {
  std::array<Piece, 2> pieces;
  /// Lower is better.
  double flaw = 0;
};

/// What lies on one side of a line through a corner or another whole point of the piece, or between
/// two such lines.
Region Wedge(const Piece& piece, bool bends, Random& random) {
  const IVec2 apex = !bends && random.Chance(0.5)
                         ? IVec2(random.Pick(piece.outline.outer.vertices)) * SPOTS_PER_UNIT
                         : (random.Pick(piece.region) + 1) / SPOTS_PER_UNIT * SPOTS_PER_UNIT;
  const int first = random.Range(0, 8);
  // Equal ways leave a half-plane; ways one step apart leave 135 degrees, two steps apart 90.
  const int second = bends ? (first + random.Range(1, 3)) % 8 : first;
  Region wedge = piece.region;
  // No spot lies on a line through a whole point along the grid or a diagonal, so each triangle
  // falls wholly on one side.
  std::erase_if(wedge, [&](IVec2 spot) {
    const auto isBehind = [&](IVec2 way) {
      return (spot - apex).x * way.x + (spot - apex).y * way.y < 0;
    };
    return isBehind(COMPASS[first]) || isBehind(COMPASS[second]);
  });
  return wedge;
}

std::optional<Cut> TryCut(const Piece& piece, double share, bool bends, Random& random) {
  const Region wedge = Wedge(piece, bends, random);
  if (wedge.empty()) return std::nullopt;
  const auto parts = ConnectedParts(wedge);
  const Region& part = random.Pick(parts);
  const auto smaller =
      static_cast<double>(std::min(part.size(), piece.region.size() - part.size()));
  // Also drops a part that is the whole piece, whose rest would be empty.
  if (smaller < 0.4 * share) return std::nullopt;

  Region rest = piece.region;
  std::erase_if(rest, [taken = CellSet(part)](IVec2 spot) { return taken.Has(spot); });
  const auto partOutline = Trace(part);
  const auto restOutline = partOutline ? Trace(rest) : std::nullopt;
  if (!restOutline) return std::nullopt;

  Cut cut{{Piece{part, *partOutline}, Piece{rest, *restOutline}}};
  // With a share of 16, two four-cornered pieces of 16 spots score 8 - 4 = 4.
  cut.flaw = cut.pieces[0].Corners() + cut.pieces[1].Corners() - 4 * std::min(smaller / share, 1.5);
  return cut;
}

}  // namespace

std::vector<Region> CutAslant(const Region& container, int count, double bendChance,
                              Random& random) {
  const double share = static_cast<double>(container.size()) / count;
  std::vector<Piece> pieces{{container, Trace(container).value()}};
  while (std::ssize(pieces) < count) {
    Piece& bulkiest = *std::ranges::max_element(pieces, {}, &Piece::Bulk);
    const bool bends = random.Chance(bendChance);
    std::vector<Cut> cuts;
    for (int tries = 0; tries < CUTS_TRIED && std::ssize(cuts) < CUTS_COMPARED; ++tries) {
      if (auto cut = TryCut(bulkiest, share, bends, random)) {
        cut->flaw += 2.5 * random.Value();
        cuts.push_back(std::move(*cut));
      }
    }
    if (cuts.empty()) return {};
    const Cut& best = *std::ranges::min_element(cuts, {}, &Cut::flaw);
    // Must precede the push, which may move the storage this reference points into.
    bulkiest = best.pieces[0];
    pieces.push_back(best.pieces[1]);
  }

  std::vector<Region> regions;
  for (const Piece& piece : pieces) {
    if (!piece.outline.holes.empty()) return {};
    regions.push_back(piece.region);
  }
  return regions;
}

}  // namespace cabinet::tangram
