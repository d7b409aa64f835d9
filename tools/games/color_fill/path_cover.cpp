/*
 * Covers a board with a given number of paths by random moves. Each open cell starts as a path of
 * its own; a move lets one path take over the tail of a neighbour, so cells change owner but stay
 * covered exactly once. Merging brings the number of paths down to the wanted one and never below,
 * while flaws steer lengths and shapes.
 */
#include "games/color_fill/path_cover.h"

namespace cabinet::colorfill {
namespace {

constexpr int MOVES_PER_CELL = 40, MOVES_PER_VARIATION = 12;
/// The times that a path may run alongside itself for free.
constexpr int FREE_TOUCHES = 1;

}  // namespace

PathCover::PathCover(const Outline& outline, int count) : _outline(&outline), _count(count) {
  for (int cell : outline.OpenCells()) _paths.push_back({cell});
  const int usual = static_cast<int>(_paths.size()) / count;
  // For 30 cells and 5 paths the usual length is 6, and 4 to 10 cells pass without a flaw.
  _shortest = std::max(3, usual - 2);
  _longest = usual + 4;
}

std::optional<PathCover> PathCover::Draw(const Outline& outline, int count, Random& random) {
  PathCover cover(outline, count);
  for (int move = 0; move < MOVES_PER_CELL * outline.CellCount(); ++move) {
    cover.TryMove(random);
    if (cover.IsGood()) return cover;
  }
  return std::nullopt;
}

PathCover PathCover::Varied(Random& random) const {
  PathCover varied = *this;
  // A good cover stays good: no path can vanish at the wanted count, and a move that brings in
  // flaws is refused.
  for (int move = 0; move < MOVES_PER_VARIATION; ++move) varied.TryMove(random);
  return varied;
}

void PathCover::TryMove(Random& random) {
  CellPath& taker = random.Pick(_paths);
  if (random.Chance(0.5)) std::ranges::reverse(taker);
  const std::vector<int> neighbours = _outline->Neighbours(taker.back());
  const int cell = random.Pick(neighbours);
  CellPath& giver = *std::ranges::find_if(
      _paths, [&](const CellPath& path) { return std::ranges::count(path, cell) > 0; });
  if (&giver == &taker) return;

  CellPath grown = taker, rest = giver;
  if (random.Chance(0.5)) std::ranges::reverse(rest);
  const auto cut = std::ranges::find(rest, cell);
  // Taker 1 2 and giver 9 3 4 5, meeting at cell 3, become 1 2 3 4 5 and 9. With the giver
  // reversed they become 1 2 3 9 and 5 4.
  grown.insert(grown.end(), cut, rest.end());
  rest.erase(cut, rest.end());
  const bool isWorse = Flaws(grown) + Flaws(rest) > Flaws(taker) + Flaws(giver);
  // While there are too many paths, swallowing a whole one is allowed whatever its flaws.
  if (rest.empty() ? std::ssize(_paths) == _count : isWorse) return;
  taker = std::move(grown);
  giver = std::move(rest);
  std::erase(_paths, CellPath());
}

int PathCover::Flaws(const CellPath& path) const {
  const int length = static_cast<int>(path.size());
  int touches = 0;
  for (int a = 0; a < length; ++a) {
    // Adjacent cells have different chessboard colours, so they lie an odd number of places apart;
    // 1 apart is just the next step.
    for (int b = a + 3; b < length; b += 2) {
      touches += StepsBetween(_outline->Place(path[a]), _outline->Place(path[b])) == 1;
    }
  }
  return std::max(touches - FREE_TOUCHES, 0) +
         std::abs(length - std::clamp(length, _shortest, _longest));
}

bool PathCover::IsGood() const {
  return std::ssize(_paths) == _count &&
         std::ranges::all_of(_paths, [this](const CellPath& path) { return Flaws(path) == 0; });
}

}  // namespace cabinet::colorfill
