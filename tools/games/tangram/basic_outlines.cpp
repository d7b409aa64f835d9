#include "games/tangram/basic_outlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "games/packing/boards.h"

namespace cabinet::tangram {
namespace {

using levels::Campaign, levels::Candidate, packing::CellSet, packing::Spots;

struct Mode {
  int levels;
  /// The pieces asked for. An outline that no cut into so few rectangles fits gets more.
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
constexpr int CUTS_PER_CANDIDATE = 40, DRY_AFTER = 200;
/// The tray's room, and the most single cells and the longest bars that a plan may need.
constexpr int MOST_PIECES = 18, MOST_SINGLES = 2, LONGEST_BAR = 6;
/// The placements that one cut may try before it gives up.
constexpr int MOST_TRIES = 10000;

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

/// The sizes of piece that a plan lets in, as width and height.
std::vector<IVec2> SizesOf(const CutPlan& plan) {
  std::vector<IVec2> sizes;
  for (int height = 1; height <= plan.longest; ++height) {
    for (int width = 1; width <= plan.longest; ++width) {
      const int thin = std::min(width, height), thick = std::max(width, height);
      if (thick == 1 && plan.singles == 0) continue;
      if (thin <= 3 && (thick <= 4 || thin <= 2)) sizes.push_back({width, height});
    }
  }
  return sizes;
}

/// Fills the cells in reading order. The first free cell is always the top left corner of the
/// piece that covers it, so each step only chooses that piece's size.
class RectangleCut {
 public:
  RectangleCut(const Spots& cells, const CutPlan& plan, Random& random)
      : _free(cells),
        _order(packing::Moved(cells, {})),
        _plan(plan),
        _allowed(SizesOf(plan)),
        _random(random) {}

  std::vector<Spots> Run() {
    if (_plan.pieces < 1 || !Fill(0, std::ssize(_order))) return {};
    std::vector<Spots> pieces;
    for (std::size_t i = 0; i < _sizes.size(); ++i) {
      pieces.push_back(packing::Moved(CellSet(_sizes[i], true).Cells(), _corners[i]));
    }
    return pieces;
  }

 private:
  static bool Fits(const CellSet& free, IVec2 corner, IVec2 size) {
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        if (!free.Has(corner + IVec2(x, y))) return false;
      }
    }
    return true;
  }

  int SinglesLeft() const {
    return _plan.singles - static_cast<int>(std::ranges::count(_sizes, IVec2(1, 1)));
  }

  /// Whether a free cell beside the piece has been left without a free neighbour to pair with.
  bool StrandsACell(IVec2 corner, IVec2 size) const {
    for (int y = -1; y <= size.y; ++y) {
      for (int x = -1; x <= size.x; ++x) {
        const IVec2 cell = corner + IVec2(x, y);
        const bool isBeside = (x == -1 || x == size.x) != (y == -1 || y == size.y);
        if (isBeside && _free.Has(cell) && _free.Neighbours(cell) == 0) return true;
      }
    }
    return false;
  }

  void Set(IVec2 corner, IVec2 size, bool isFree) {
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) _free.Set(corner + IVec2(x, y), isFree);
    }
  }

  /// Each corner of the free cells' outline that points out is the corner of a piece of its own,
  /// and a piece has four.
  std::ptrdiff_t LeastPieces(std::size_t from) const {
    std::ptrdiff_t corners = 0;
    for (std::size_t i = from; i < _order.size(); ++i) {
      const IVec2 cell = _order[i];
      if (!_free.Has(cell)) continue;
      for (IVec2 way : {IVec2(1, 1), {1, -1}, {-1, 1}, {-1, -1}}) {
        corners += !_free.Has(cell + IVec2(way.x, 0)) && !_free.Has(cell + IVec2(0, way.y));
      }
    }
    return (corners + 3) / 4;
  }

  bool Fill(std::size_t from, std::ptrdiff_t left) {
    while (from < _order.size() && !_free.Has(_order[from])) ++from;
    const auto pieces = static_cast<std::ptrdiff_t>(_plan.pieces) - std::ssize(_sizes);
    if (from == _order.size()) return pieces == 0;
    if (pieces == 0 || left < 2 * pieces - SinglesLeft() || left > 12 * pieces ||
        LeastPieces(from) > pieces) {
      return false;
    }

    // Sizes near the mean that is left come first, and those already cut last, so that the
    // pieces come out varied. A single cell is the last resort.
    const double mean = static_cast<double>(left) / static_cast<double>(pieces);
    const IVec2 corner = _order[from];
    std::array<std::pair<double, IVec2>, 6 * 6> choices;
    std::size_t count = 0;
    for (IVec2 size : _allowed) {
      const bool isSingle = size == IVec2(1, 1);
      if ((isSingle && SinglesLeft() == 0) || !Fits(_free, corner, size)) continue;
      const auto uses = static_cast<double>(std::ranges::count(_sizes, size));
      choices[count++] = {std::abs(size.x * size.y - mean) / 2 + 1.5 * uses + 2 * _random.Value() +
                              (isSingle ? 10 : 0),
                          size};
    }
    std::sort(choices.begin(), choices.begin() + count,
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < count; ++i) {
      const IVec2 size = choices[i].second;
      if (++_tries > MOST_TRIES) return false;
      Set(corner, size, false);
      _sizes.push_back(size);
      _corners.push_back(corner);
      if (SinglesLeft() > 0 || !StrandsACell(corner, size)) {
        if (Fill(from + 1, left - size.x * size.y)) return true;
      }
      _sizes.pop_back();
      _corners.pop_back();
      Set(corner, size, true);
    }
    return false;
  }

  CellSet _free;
  Spots _order;
  CutPlan _plan;
  std::vector<IVec2> _allowed;
  Random& _random;
  /// Of the pieces cut so far.
  std::vector<IVec2> _sizes, _corners;
  int _tries = 0;
};

/// Higher is better: pieces of many sizes, few of them alike.
double MeritOf(const std::vector<Spots>& pieces) {
  std::set<std::pair<int, int>> sizes;
  for (const Spots& piece : pieces) {
    const IVec2 extent = packing::Extent(piece);
    sizes.insert({extent.x, extent.y});
  }
  const auto count = static_cast<double>(pieces.size());
  return (static_cast<double>(sizes.size()) - 2.0 * packing::CountRepeats(pieces)) / count;
}

/// How often a plan must come off to be used: readily, or for want of any other, at all.
struct Ease {
  int cuts, attempts;
};
constexpr Ease READILY{5, 20}, AT_ALL{1, 40};

/// The fewest pieces, from `wanted` on, that the outline is cut into with such ease, with no
/// more than `singles` cells alone and no side longer than `longest`. Nothing past the tray's room.
std::optional<CutPlan> FewestPieces(const Spots& cells, int wanted, int singles, int longest,
                                    Ease ease) {
  Random random(cells.size());
  for (int pieces = wanted; pieces <= MOST_PIECES; ++pieces) {
    const CutPlan plan{pieces, singles, longest};
    for (int attempt = 0, cut = 0; attempt - cut <= ease.attempts - ease.cuts; ++attempt) {
      cut += !CutIntoRectangles(cells, plan, random).empty();
      if (cut == ease.cuts) return plan;
    }
  }
  return std::nullopt;
}

/// How to cut an outline into about `wanted` pieces. An outline of many steps needs more
/// rectangles than its size alone asks for, and where the tray has no room for them, longer bars
/// are let in; a cell that juts out alone needs a piece of its own.
std::optional<CutPlan> PlanOf(const Spots& cells, int wanted) {
  for (Ease ease : {READILY, AT_ALL}) {
    for (int longest = 4; longest <= LONGEST_BAR; ++longest) {
      for (int singles = 0; singles <= MOST_SINGLES; ++singles) {
        if (auto plan = FewestPieces(cells, wanted, singles, longest, ease)) return plan;
      }
    }
  }
  return std::nullopt;
}

/// The cuts of one outline found so far. A cut that came before is given up at once, since rating
/// it again would only find it taken, and an outline whose cuts keep coming back has given all
/// that it has.
struct Cuts {
  std::set<std::string> seen;
  int repeatsInARow = 0;

  bool IsDry() const { return repeatsInARow >= DRY_AFTER; }
  bool IsNew(const Spots& cells, const std::vector<Spots>& pieces) {
    const bool isNew = seen.insert(packing::CanonicalForm(cells, pieces)).second;
    repeatsInARow = isNew ? 0 : repeatsInARow + 1;
    return isNew;
  }
};

std::optional<Candidate> Make(const Spots& cells, const CutPlan& plan, const Offering& offer,
                              Cuts& cuts, Random& random) {
  for (int attempt = 0; attempt < CUTS_PER_CANDIDATE && !cuts.IsDry(); ++attempt) {
    // Some outlines cannot be cut without like pieces, so these only count against the merit.
    const auto pieces = CutIntoRectangles(cells, plan, random);
    if (pieces.empty()) continue;
    if (!cuts.IsNew(cells, pieces)) return std::nullopt;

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

std::vector<Spots> CutIntoRectangles(const Spots& cells, const CutPlan& plan, Random& random) {
  return RectangleCut(cells, plan, random).Run();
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
      const auto plan = PlanOf(
          cells,
          std::clamp(static_cast<int>(std::lround(static_cast<double>(cells.size()) / mode.area)),
                     mode.fewestPieces, mode.mostPieces));
      Require(plan.has_value(), "the {} cannot be cut into rectangles", next->name);
      Cuts cuts;
      auto chosen = campaign.Choose(
          {.count = 1, .candidates = mode.candidates, .from = from, .to = from + 0.3},
          [&](Random& random) { return Make(cells, *plan, offer, cuts, random); });
      levels.push_back(std::move(chosen.front()));
    }
    campaign.AddRising(std::move(levels));
  }
}

}  // namespace cabinet::tangram
