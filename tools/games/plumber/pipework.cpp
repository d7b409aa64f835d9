#include "games/plumber/pipework.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "games/pipes/plumber/rules/pipe_model.h"

namespace cabinet::plumber {
namespace {

constexpr int RIGHT = 1, DOWN = 2;
constexpr int STEPS_PER_CELL = 1500;
/// The odds of a step that takes the board one cell further from its plan.
constexpr double ODDS_OF_A_SETBACK = 0.07;

bool IsInside(int cell, int side, Outline outline) {
  // In half cells from the middle, and in whole cells from the nearest edges.
  const int x = std::abs(2 * (cell % side) + 1 - side), y = std::abs(2 * (cell / side) + 1 - side);
  const int fromSide = (side - 1 - x) / 2, fromTop = (side - 1 - y) / 2;
  switch (outline) {
    case Outline::FULL: break;
    case Outline::ROUNDED: return fromSide + fromTop > 0;
    case Outline::RING: return std::max(x, y) > (side < 9 ? 1 : 2);
    case Outline::CROSS: return std::max(fromSide, fromTop) >= (side < 8 ? 1 : 2);
    case Outline::DIAMOND: return fromSide + fromTop > 1;
  }
  return true;
}

/// The joints between neighbouring cells, changed at random until as many cells have no, one, three
/// and four joints as the plan asks for.
class Joints {
 public:
  explicit Joints(const PipeworkPlan& plan) : sides(plan.side * plan.side), _side(plan.side) {
    for (int cell = 0; cell < std::ssize(sides); ++cell) {
      if (IsInside(cell, _side, plan.outline)) _cells.push_back(cell);
    }
    // A forest has two loose ends for each tree, and one more for each fork.
    _surplus = {static_cast<int>(_cells.size()) - plan.gaps, -(2 * plan.networks + plan.tees), 0,
                -plan.tees, -(plan.crosses + plan.doubleBends)};
  }

  int Misfit() const {
    return std::abs(_surplus[0]) + std::abs(_surplus[1]) + std::abs(_surplus[3]) +
           std::abs(_surplus[4]);
  }

  /// Tries to flip one joint, or the four round a corner, and tells whether it kept the change.
  bool Shake(Random& random) {
    const int cell = random.Pick(_cells);
    const int right = Inner(cell, RIGHT), below = Inner(cell, DOWN);
    const int kind = random.Range(0, 4);
    const bool fits = kind == 0   ? right >= 0
                      : kind == 1 ? below >= 0
                                  : right >= 0 && below >= 0 && Inner(right, DOWN) >= 0;
    if (!fits) return false;
    const auto flip = [&] {
      if (kind != 1) Flip(cell, RIGHT, right);
      if (kind != 0) Flip(cell, DOWN, below);
      if (kind < 2) return;
      Flip(right, DOWN, below + 1);
      Flip(below, RIGHT, below + 1);
    };

    const int before = Misfit();
    flip();
    for (int setback = Misfit() - before; setback > 0; --setback) {
      if (random.Chance(ODDS_OF_A_SETBACK)) continue;
      flip();
      return false;
    }
    return true;
  }

  std::vector<Sides> sides;

 private:
  int Inner(int cell, int side) const {
    const int next = CellBeyond(cell, side, _side);
    return std::ranges::binary_search(_cells, next) ? next : -1;
  }

  void Flip(int cell, int side, int next) {
    for (auto [at, bit] : {std::pair{cell, side}, {next, side + 2}}) {
      --_surplus[std::popcount(sides[at])];
      sides[at] ^= 1u << bit % 4;
      ++_surplus[std::popcount(sides[at])];
    }
  }

  int _side;
  std::vector<int> _cells;
  /// By number of joints, how many more such cells there are than planned.
  std::array<int, 5> _surplus;
};

/// Splits each cell with four joints into a cross or a double bend.
std::vector<Strand> ToStrands(const std::vector<Sides>& sides, const PipeworkPlan& plan,
                              Random& random) {
  std::vector<Sides> halves(plan.crosses, 0b0101);
  for (int i = 0; i < plan.doubleBends; ++i) halves.push_back(random.Chance(0.5) ? 0b0011 : 0b0110);
  random.Shuffle(halves);

  std::vector<Strand> strands;
  for (int cell = 0; cell < std::ssize(sides); ++cell) {
    if (sides[cell] == 0b1111) {
      strands.push_back({cell, halves.back()});
      strands.push_back({cell, halves.back() ^ 0b1111});
      halves.pop_back();
    } else if (sides[cell]) {
      strands.push_back({cell, sides[cell]});
    }
  }
  return strands;
}

void MarkNetwork(std::vector<Strand>& strands, Strand& strand, int network, int boardSide) {
  strand.network = network;
  for (int side = 0; side < 4; ++side) {
    if (!(strand.sides >> side & 1)) continue;
    const int cell = CellBeyond(strand.cell, side, boardSide);
    auto next = std::ranges::lower_bound(strands, cell, {}, &Strand::cell);
    if (!(next->sides >> (side + 2) % 4 & 1)) ++next;
    if (next->network < 0) MarkNetwork(strands, *next, network, boardSide);
  }
}

/// Numbers the networks. With the planned ends and forks, one too many means that there is a loop.
bool MarkNetworks(std::vector<Strand>& strands, const PipeworkPlan& plan) {
  int count = 0;
  for (Strand& strand : strands) {
    if (strand.network >= 0) continue;
    if (count == plan.networks) return false;
    MarkNetwork(strands, strand, count++, plan.side);
  }
  return true;
}

bool HasNoStub(const std::vector<Strand>& strands, int networks) {
  const long fewest = std::max<long>(4, std::ssize(strands) / (2 * networks));
  for (int network = 0; network < networks; ++network) {
    if (std::ranges::count(strands, network, &Strand::network) < fewest) return false;
  }
  return true;
}

}  // namespace

Sides SidesOf(PipeType type, int rotation) {
  Sides sides = 0;
  for (int side = 0; side < 4; ++side) {
    if (HasExit(type, rotation, static_cast<PlumberDirection>(side))) sides |= 1u << side;
  }
  return sides;
}

int CellBeyond(int cell, int side, int boardSide) {
  const int column = cell % boardSide + (side == 1) - (side == 3);
  const int row = cell / boardSide + (side == 2) - (side == 0);
  const bool isOnBoard = column >= 0 && column < boardSide && row >= 0 && row < boardSide;
  return isOnBoard ? row * boardSide + column : -1;
}

std::optional<std::vector<Strand>> LayPipework(const PipeworkPlan& plan, Random& random) {
  Joints joints(plan);
  for (int step = STEPS_PER_CELL * plan.side * plan.side; step > 0; --step) {
    if (!joints.Shake(random) || joints.Misfit() > 0) continue;
    auto strands = ToStrands(joints.sides, plan, random);
    if (MarkNetworks(strands, plan) && HasNoStub(strands, plan.networks)) return strands;
  }
  return std::nullopt;
}

}  // namespace cabinet::plumber
