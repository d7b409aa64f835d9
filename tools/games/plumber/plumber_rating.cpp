/*
 * Estimates difficulty by settling the board from leaks alone. Every cell starts with the ways it
 * could stand, each pass drops those that must leak, and when a pass drops nothing, one pipe is
 * settled by assumption and counted as a trace. The taps come from the recorded answer, not from
 * this search.
 */
#include "games/plumber/plumber_rating.h"

#include <algorithm>

#include "games/plumber/pipework.h"
#include "games/plumber/plumber_trial.h"

namespace cabinet::plumber {
namespace {

/// By cell, the ways in which it may still stand.
using Options = std::vector<std::vector<Sides>>;

Options FirstOptions(const PlumberLevelData& board) {
  Options options(board.mapLength * board.mapLength, {0});
  for (const auto& [cell, type, color, rotation] : board.pipeList) {
    std::vector<Sides>& ways = options[cell];
    if (ways.front() != 0) {
      // Two pipes in a cell open all four sides however they are turned, so leaks tell nothing
      // about it and it counts as settled.
      ways = {0b1111};
    } else if (!IsOrdinary(type)) {
      ways = {SidesOf(type, rotation)};
    } else {
      ways = {SidesOf(type, 0), SidesOf(type, 90)};
      if (type == PipeType::STRAIGHT) continue;
      ways.insert(ways.end(), {SidesOf(type, 180), SidesOf(type, 270)});
    }
  }
  return options;
}

bool MustLeak(const Options& options, int cell, Sides way, int boardSide) {
  for (int side = 0; side < 4; ++side) {
    const Sides isOpen = way >> side & 1;
    const int next = CellBeyond(cell, side, boardSide);
    // Touching sides must be both open or both closed; side 1 of a cell meets side 3 of its right
    // neighbour. In the top left corner, the edge leaves a bend only 0b0110.
    const auto meets = [&](Sides other) { return (other >> (side + 2) % 4 & 1) == isOpen; };
    if (next < 0 ? isOpen : std::ranges::none_of(options[next], meets)) return true;
  }
  return false;
}

Options WithoutLeaks(const Options& options, int boardSide) {
  Options narrowed = options;
  for (int cell = 0; cell < std::ssize(options); ++cell) {
    // Besides settled cells, this skips one that a wrong assumption has left with no way at all.
    if (options[cell].size() <= 1) continue;
    std::erase_if(narrowed[cell],
                  [&](Sides way) { return MustLeak(options, cell, way, boardSide); });
  }
  return narrowed;
}

bool IsUnsettled(const std::vector<Sides>& ways) { return ways.size() > 1; }

}  // namespace

PlumberRating RateLevel(const PlumberLevelData& board, const PlumberAnswerData& answer) {
  PlumberRating rating{.taps = Solution(board, answer).Taps()};
  Options options = FirstOptions(board);
  while (const auto unsettled = std::ranges::count_if(options, IsUnsettled)) {
    // A pipe counts in every pass that it enters unsettled, so one settled in the third adds 3.
    rating.passes += static_cast<int>(unsettled);
    Options narrowed = WithoutLeaks(options, board.mapLength);
    if (narrowed == options) {
      ++rating.traces;
      // The first way still listed is kept, whether or not it is the answer's. Cutting one cell
      // here guarantees that the loop ends.
      std::ranges::find_if(narrowed, IsUnsettled)->resize(1);
    }
    options = std::move(narrowed);
  }

  const auto isDoubleBend = [](const PipeData& a, const PipeData& b) {
    return a.index == b.index && a.pipetype == PipeType::KNEED;
  };
  for (std::size_t i = 1; i < board.pipeList.size(); ++i) {
    rating.traces += isDoubleBend(board.pipeList[i - 1], board.pipeList[i]);
  }
  // Twelve taps, 20 passes and one trace give 3 + 5 + 4 = 12.
  rating.difficulty = rating.taps / 4.0 + rating.passes / 4.0 + 4 * rating.traces;
  return rating;
}

}  // namespace cabinet::plumber
