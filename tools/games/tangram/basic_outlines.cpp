#include "games/tangram/basic_outlines.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "games/packing/boards.h"

namespace cabinet::tangram {
namespace {

using levels::Campaign, levels::Candidate, packing::CellSet, packing::Spots, packing::SIDES;

struct Mode {
  int levels;
  int fewestPieces, mostPieces;
  /// The cells that a piece covers, on average.
  double area;
  int candidates;
};
constexpr std::array<Mode, 5> MODES{{{39, 4, 6, 5, 80},
                                     {40, 7, 8, 4.5, 60},
                                     {40, 9, 10, 4.1, 50},
                                     {40, 11, 13, 3.9, 40},
                                     {40, 14, 18, 3.8, 32}}};
constexpr int LONGEST_PIECE = 4, SEED_CHOICES = 6, CUTS_PER_CANDIDATE = 40;

Spots CellsOfDrawing(std::string_view picture) {
  Spots cells;
  IVec2 cell{};
  for (char mark : picture) {
    if (mark == ' ' || mark == '\n') {
      if (cell.x > 0) cell = {0, cell.y + 1};
      continue;
    }
    if (mark == '#') cells.push_back(cell);
    ++cell.x;
  }
  return packing::Normalized(cells);
}

/// The cells of a grid, each owned by a piece or free.
class Owners {
 public:
  static constexpr int OUTSIDE = -2, FREE = -1;

  explicit Owners(const Spots& cells) : _size(packing::Extent(cells)) {
    _owners.assign(_size.x * _size.y, OUTSIDE);
    for (IVec2 cell : cells) _owners[Index(cell)] = FREE;
  }
  int Of(IVec2 cell) const {
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y;
    return inside ? _owners[Index(cell)] : OUTSIDE;
  }
  void Give(IVec2 cell, int owner) { _owners[Index(cell)] = owner; }

 private:
  int Index(IVec2 cell) const { return cell.y * _size.x + cell.x; }

  IVec2 _size;
  std::vector<int> _owners;
};

struct Growing {
  Spots cells;
  IVec2 least, most;
  bool isStuck = false;

  bool Allows(IVec2 cell, int longest) const {
    const IVec2 span = glm::max(most, cell) - glm::min(least, cell) + 1;
    return span.x <= longest && span.y <= longest;
  }
  void Add(IVec2 cell) {
    least = cells.empty() ? cell : glm::min(least, cell);
    most = cells.empty() ? cell : glm::max(most, cell);
    cells.push_back(cell);
  }
};

/// Seeds far from one another, so that the pieces grow to like sizes.
std::vector<Growing> Sow(const Spots& cells, int count, Random& random) {
  std::vector<Growing> pieces(count);
  pieces[0].Add(random.Pick(cells));
  for (int piece = 1; piece < count; ++piece) {
    IVec2 best{};
    int farthest = -1;
    for (int choice = 0; choice < SEED_CHOICES; ++choice) {
      const IVec2 cell = random.Pick(cells);
      int nearest = 1 << 20;
      for (int other = 0; other < piece; ++other) {
        const IVec2 way = glm::abs(cell - pieces[other].cells[0]);
        nearest = std::min(nearest, way.x + way.y);
      }
      if (nearest > farthest) best = cell, farthest = nearest;
    }
    if (farthest == 0) return {};
    pieces[piece].Add(best);
  }
  return pieces;
}

int CornersOf(const Spots& piece) {
  const auto outline = Trace(RegionOfCells(piece));
  if (!outline || !outline->holes.empty()) return 0;
  return static_cast<int>(outline->outer.vertices.size());
}

bool IsRectangle(const Spots& piece) { return CornersOf(piece) == 4; }

/// Higher is better: pieces that are neither plain bars nor tangles, and none like another.
double MeritOf(const std::vector<Spots>& pieces) {
  double flaws = 6.0 * packing::CountRepeats(pieces);
  for (const Spots& piece : pieces) {
    const int corners = CornersOf(piece);
    const IVec2 extent = packing::Extent(piece);
    if (corners == 4) flaws += std::min(extent.x, extent.y) == 1 ? 1.2 : 0.6;
    if (corners > 8) flaws += (corners - 8) * (corners - 8) / 4.0;
  }
  return -flaws / static_cast<double>(pieces.size());
}

std::optional<Candidate> Make(const Spots& cells, int count, const Offering& offer,
                              Random& random) {
  for (int attempt = 0; attempt < CUTS_PER_CANDIDATE; ++attempt) {
    const auto pieces = CutIntoPolyominoes(cells, count, LONGEST_PIECE, random);
    if (pieces.empty() || std::ranges::all_of(pieces, IsRectangle)) continue;
    if (packing::CountRepeats(pieces) > (count - 3) / 3) continue;

    Puzzle puzzle{RegionOfCells(cells), {}};
    for (const Spots& piece : pieces) puzzle.pieces.push_back(RegionOfCells(piece));
    auto candidate = offer(std::move(puzzle), random);
    if (!candidate) return std::nullopt;
    candidate->merit = MeritOf(pieces);
    return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Spots> CutIntoPolyominoes(const Spots& cells, int count, int longest, Random& random) {
  if (count < 1 || std::ssize(cells) < count) return {};
  Owners owners(cells);
  std::vector<Growing> pieces = Sow(cells, count, random);
  if (pieces.empty()) return {};
  for (int piece = 0; piece < count; ++piece) owners.Give(pieces[piece].cells[0], piece);

  // Some cuts round their pieces off, and others let them wander into L, T and S shapes.
  const bool isCompact = random.Chance(0.4);
  const double mean = static_cast<double>(cells.size()) / count;
  const double smallest = std::max(3.0, 0.5 * mean);
  auto left = std::ssize(cells) - count;
  while (left > 0) {
    int chosen = -1;
    double least = 0;
    for (int piece = 0; piece < count; ++piece) {
      if (pieces[piece].isStuck) continue;
      const double size = static_cast<double>(pieces[piece].cells.size()) + 1.5 * random.Value();
      if (chosen < 0 || size < least) chosen = piece, least = size;
    }
    if (chosen < 0) return {};

    Growing& growing = pieces[chosen];
    Spots options;
    for (IVec2 cell : growing.cells) {
      for (IVec2 side : SIDES) {
        const IVec2 next = cell + side;
        if (owners.Of(next) != Owners::FREE || !growing.Allows(next, longest)) continue;
        if (isCompact || std::ranges::count(options, next) == 0) options.push_back(next);
      }
    }
    if (options.empty()) {
      if (static_cast<double>(growing.cells.size()) < smallest) return {};
      growing.isStuck = true;
      continue;
    }
    const IVec2 cell = random.Pick(options);
    owners.Give(cell, chosen);
    growing.Add(cell);
    --left;
  }

  std::vector<Spots> result;
  for (const Growing& piece : pieces) {
    const auto size = static_cast<double>(piece.cells.size());
    if (size < smallest || size > 1.6 * mean) return {};
    if (CornersOf(piece.cells) == 0) return {};
    result.push_back(packing::Moved(piece.cells, {}));
  }
  return result;
}

std::vector<BasicOutline> BasicOutlines() {
  std::vector<BasicOutline> outlines;
  for (const Figure& drawing : BasicDrawings()) {
    outlines.push_back({drawing.name, CellsOfDrawing(drawing.picture)});
  }
  std::ranges::stable_sort(outlines, {},
                           [](const BasicOutline& outline) { return outline.cells.size(); });
  return outlines;
}

void AddBasicOutlines(Campaign& campaign, Candidate guide, const Offering& offer) {
  const std::vector<BasicOutline> outlines = BasicOutlines();
  int wanted = 0;
  for (const Mode& mode : MODES) wanted += mode.levels;
  Require(std::ssize(outlines) == wanted, "there are {} outlines for {} levels", outlines.size(),
          wanted);
  std::set<std::string> shapes;
  for (const BasicOutline& outline : outlines) {
    Require(Trace(RegionOfCells(outline.cells)).has_value(), "the outline of the {} touches itself",
            outline.name);
    Require(shapes.insert(packing::CanonicalForm(outline.cells, {})).second,
            "the outline of the {} repeats another", outline.name);
  }

  // Each outline is cut many ways, and a mode's levels are then ordered by what they measure.
  auto next = outlines.begin();
  for (int number = 0; const Mode& mode : MODES) {
    campaign.BeginMode();
    if (number++ == 0) campaign.Add(std::move(guide));
    const double from = 0.1 + 0.15 * number;
    std::vector<Candidate> levels;
    for (int level = 0; level < mode.levels; ++level, ++next) {
      const Spots& cells = next->cells;
      const int count =
          std::clamp(static_cast<int>(std::lround(static_cast<double>(cells.size()) / mode.area)),
                     mode.fewestPieces, mode.mostPieces);
      auto chosen = campaign.Choose(
          {.count = 1, .candidates = mode.candidates, .from = from, .to = from + 0.3},
          [&](Random& random) { return Make(cells, count, offer, random); });
      levels.push_back(std::move(chosen.front()));
    }
    campaign.AddRising(std::move(levels));
  }
}

}  // namespace cabinet::tangram
