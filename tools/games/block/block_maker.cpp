/*
 * Makes the block game's campaign by working back from answers: a board is drawn and cut into
 * connected shapes, so its levels have at least one solution. A cut is checked for the number,
 * size and variety of its shapes, dealt into the tray, rated and written as text. One that breaks
 * a limit comes back empty, and the next is tried on the same board.
 */
#include "games/block/block_maker.h"

#include "games/packing/boards.h"
#include "games/shapes/block/rules/block_define.h"

namespace cabinet::block {
namespace {

using namespace packing;
using levels::Candidate;

constexpr float CELL_PIXELS = 60;
// Growth stops at 6 cells, so a shape reaches 7 only by taking in a scrap: 5 + 2 passes, 6 + 2
// does not.
constexpr int SMALLEST_SHAPE = 3, LARGEST_SHAPE = 7, LONGEST_SIDE = 4, CUTS_PER_BOARD = 20;

struct Stage {
  int count;
  std::vector<IVec2> sizes;
  // Upper limits: a board gets from 1 to this many bites and from 0 to this many holes.
  int bites, holes;
  int fewestShapes, mostShapes;
  /// The stretch of difficulty that it climbs through.
  double min, max;
};

// Each mode asks for 40 levels: the first for 5 + 16 + 18 and the guide, the others for 20 + 20.
// The first row reads as 5 levels on boards of 4x4 or 5x4, with one bite, no hole, 3 or 4 shapes
// and a difficulty from 0 to 2.4.
const std::vector<Stage> MODES[] = {
    {{5, {{4, 4}, {5, 4}}, 1, 0, 3, 4, 0, 2.4},
     {16, {{5, 5}, {6, 4}, {6, 5}}, 1, 0, 5, 5, 2.5, 3.3},
     {18, {{6, 5}, {6, 6}, {7, 5}}, 2, 1, 6, 6, 3.3, 4.2}},
    {{20, {{6, 6}, {7, 6}, {8, 5}}, 2, 1, 7, 7, 4, 4.8},
     {20, {{7, 6}, {7, 7}, {8, 6}}, 2, 1, 8, 8, 4.8, 5.6}},
    {{20, {{7, 7}, {8, 7}, {9, 6}}, 2, 1, 9, 9, 5.4, 6.3},
     {20, {{8, 7}, {8, 8}, {9, 7}}, 3, 1, 10, 11, 6.3, 7.2}},
    {{20, {{8, 8}, {9, 8}, {10, 7}}, 3, 2, 11, 12, 7, 8},
     {20, {{9, 8}, {9, 9}, {10, 8}}, 3, 2, 13, 14, 8, 9}},
    {{20, {{9, 9}, {10, 8}, {10, 9}}, 3, 2, 14, 16, 8.8, 10},
     {20, {{10, 9}}, 3, 2, 16, 18, 10, 13}},
};

/// Starts in the tightest corner that is left, so that few cells are stranded.
Spots GrowShape(CellSet& free, int size, Random& random) {
  Spots starts = free.Cells();
  // The search for the least takes the first of equals, so shuffling makes the choice among
  // equally tight cells random. At least one cell must be free.
  random.Shuffle(starts);
  const auto freedom = [&](IVec2 cell) { return free.Neighbours(cell); };
  Spots shape, next{std::ranges::min(starts, {}, freedom)};
  while (!next.empty() && std::ssize(shape) < size) {
    const IVec2 tightest = std::ranges::min(next, {}, freedom);
    // A cell with no free neighbour is taken at once, as it would otherwise be left over alone. If
    // there is none, any bordering cell will do.
    shape.push_back(freedom(tightest) == 0 ? tightest : random.Pick(next));
    free.Set(shape.back(), false);
    for (IVec2 side : SIDES) {
      const IVec2 cell = shape.back() + side;
      // A cell reached from two sides is listed twice, which makes it likelier to be picked. The
      // erase below removes every copy, so no cell is taken twice.
      if (free.Has(cell)) next.push_back(cell);
    }
    std::erase(next, shape.back());
  }
  // May be smaller than asked for, when the free pocket around the start runs out.
  return shape;
}

/// Gives a scrap to the smallest shape beside it.
void Absorb(const Spots& scrap, std::vector<Spots>& shapes) {
  const CellSet cells(scrap);
  Spots* host = nullptr;
  for (Spots& shape : shapes) {
    const bool touches = std::ranges::any_of(shape, [&](IVec2 c) { return cells.Neighbours(c); });
    if (touches && (!host || shape.size() < host->size())) host = &shape;
  }
  host->insert(host->end(), scrap.begin(), scrap.end());
}

std::optional<std::vector<Spots>> Cut(const Spots& board, const Stage& stage, Random& random) {
  CellSet free(board);
  std::vector<Spots> shapes;
  while (!free.Cells().empty()) {
    const Spots shape = GrowShape(free, random.Pick(std::array{4, 4, 5, 5, 5, 6}), random);
    // One or two cells are too few for a shape and go to a neighbour, which can push that one over
    // the limits checked below.
    std::ssize(shape) < SMALLEST_SHAPE ? Absorb(shape, shapes) : shapes.push_back(shape);
  }
  const auto isHandy = [](const Spots& shape) {
    const IVec2 extent = Extent(shape);
    return std::ssize(shape) <= LARGEST_SHAPE && std::max(extent.x, extent.y) <= LONGEST_SIDE;
  };
  const int count = static_cast<int>(shapes.size());
  if (count < stage.fewestShapes || count > stage.mostShapes) return {};
  // The division rounds down: up to 7 shapes allow no repeat, 8 to 15 allow one and 16 to 18 allow
  // two.
  if (!std::ranges::all_of(shapes, isHandy) || CountRepeats(shapes) > count / 8) return {};

  const auto sizeOf = [&](const Spots& shape) {
    // The size as the tray shows it: 3x2 cells are 180x120 pixels, times the scale for this many
    // shapes.
    return Vec2(Extent(shape)) * CELL_PIXELS * BlockDefine::TrayScale(count);
  };
  if (!DealIntoTray(shapes, BlockDefine::ONE_LINE_MAX_SHAPE_COUNT, sizeOf, random)) return {};
  return shapes;
}

template <class T>
std::vector<T> GridOf(const Spots& cells) {
  const IVec2 size = Extent(cells);
  // Row by row over the bounding box, with gaps left at zero: an L of (0,0), (1,0) and (0,1)
  // becomes 1, 1, 1, 0.
  std::vector<T> grid(size.x * size.y);
  for (IVec2 cell : Normalized(cells)) grid[cell.y * size.x + cell.x] = T{1};
  return grid;
}

std::string TextOf(const Spots& board, const std::vector<Spots>& shapes) {
  const IVec2 size = Extent(board);
  BlockLevelData level{BlockLevelType::Rect, size.x, size.y, GridOf<BlockMapGridState>(board)};
  for (const Spots& shape : shapes) {
    const IVec2 corner = Corner(shape), extent = Extent(shape);
    // The last number is the answer: the box's corner as a cell index on the board. That corner
    // need not belong to the shape: the guide's third shape has its corner at (0,1), index 4,
    // which the first shape covers. Unlike the grids, corners are not shifted, so the board has to
    // begin at (0,0).
    level.lstShape.push_back(
        {extent.x, extent.y, GridOf<int>(shape), corner.y * size.x + corner.x});
  }
  return ToText(level);
}

std::optional<Candidate> Make(const Stage& stage, Random& random) {
  const auto board = DrawBoard({random.Pick(stage.sizes), random.Range(1, stage.bites + 1),
                                random.Range(0, stage.holes + 1)},
                               random);
  for (int attempt = 0; board && attempt < CUTS_PER_BOARD; ++attempt) {
    const auto shapes = Cut(*board, stage, random);
    if (!shapes) continue;
    const Rating rating = Rate(*board, *shapes);
    // An incomplete rating gives up the whole board, not just this cut.
    if (!rating.isComplete) break;
    // One way to solve it scores from -1 to 0 and two ways from -2 to -1, so fewer ways score
    // higher and the random part only orders equals.
    return Candidate{TextOf(*board, *shapes), rating.Difficulty(), random.Value() - rating.ways};
  }
  return std::nullopt;
}

/// Its shapes are at most two lines high: a finger that follows the guide's hand to a shape's
/// middle then holds the shape within reach of its place.
Candidate Guide() {
  return {
      TextOf(CellSet({4, 3}, true).Cells(), {{{0, 0}, {1, 0}, {0, 1}},
                                             {{2, 0}, {3, 0}, {3, 1}},
                                             {{1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}})};
}

}  // namespace

void MakeBlockCampaign(levels::Campaign& campaign) {
  for (const auto& mode : MODES) {
    campaign.BeginMode();
    // True only right after the first mode has begun, so the guide opens that mode and no other.
    if (campaign.Modes().size() == 1) campaign.Add(Guide());
    for (const Stage& stage : mode) {
      campaign.AddRun(
          {.count = stage.count, .candidates = 5 * stage.count, .min = stage.min, .max = stage.max},
          [&](Random& random) { return Make(stage, random); });
    }
  }
}

std::vector<Spots> ShapesOf(const BlockLevelData& level) {
  std::vector<Spots> shapes;
  for (const BlockShapeData& shape : level.lstShape) shapes.push_back(shape.Cells());
  return shapes;
}

}  // namespace cabinet::block
