/*
 * Counts the ways in which a set of pieces fills a board, and gives puzzles a text by which they
 * can be compared. Rate builds a Search, which lists the placements of each kind of piece once and
 * then fills the board depth first, always at the spot with the fewest options left. The counts
 * end up in a Rating. Both halves rest on Moved, whose fixed order lets equal shapes compare
 * equal.
 */
#include "games/packing/packing.h"

#include <cmath>
#include <optional>

#include "levels/symmetry.h"

namespace cabinet::packing {
namespace {

constexpr int MOST_TRIES = 12000, MOST_WAYS = 200;

/// Counts the exact covers of a board.
class Search {
 public:
  Search(const Spots& board, const std::vector<Spots>& pieces, int step)
      : _isFilled(board.size()), _fits(board.size()) {
    const IVec2 corner = Corner(board), extent = Extent(board);
    // Covers the board's bounding box; -1 marks a place in it that is not on the board.
    std::vector<int> numbers(extent.x * extent.y, -1);
    const auto numberOf = [&](IVec2 spot) -> int& {
      return numbers[(spot.y - corner.y) * extent.x + spot.x - corner.x];
    };
    for (int number = 0; IVec2 spot : board) numberOf(spot) = number++;

    std::vector<Spots> kinds;
    for (const Spots& piece : pieces) {
      // Moves the piece towards the origin by whole steps only, so its offset within a step
      // survives: with a step of 4, a corner at (9, 4) comes to (1, 0).
      const Spots kind = Moved(piece, -Corner(piece) / step * step);
      const auto index = std::ranges::find(kinds, kind) - kinds.begin();
      if (index == std::ssize(kinds)) kinds.push_back(kind);
      _left.resize(kinds.size());
      ++_left[index];
    }
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
      // The shifts that keep the kind within the board's box, so numberOf stays within its table.
      // A kind 2 wide on a board 5 wide, both starting at 0, gets x from 0 to 3.
      const IVec2 least = corner - Corner(kinds[kind]);
      const IVec2 most = least + extent - Extent(kinds[kind]);
      for (int y = least.y; y <= most.y; ++y) {
        for (int x = least.x; x <= most.x; ++x) {
          if (x % step != 0 || y % step != 0) continue;
          Placement placement{kind};
          for (IVec2 spot : kinds[kind]) placement.spots.push_back(numberOf(spot + IVec2(x, y)));
          if (std::ranges::min(placement.spots) >= 0) _placements.push_back(std::move(placement));
        }
      }
    }
  }

  Rating Run() {
    Options all;
    for (const Placement& placement : _placements) all.push_back(&placement);
    Fill(all);
    return _rating;
  }

 private:
  struct Placement {
    int kind;
    std::vector<int> spots;
  };
  using Options = std::vector<const Placement*>;

  void Fill(const Options& options) {
    const auto spot = TightestSpot(options);
    // A full board is a way, whatever pieces are left, so the pieces must match the board's area.
    if (!spot) ++_rating.ways;
    if (!spot || _fits[*spot] == 0) return;
    for (const Placement* option : options) {
      // Exactly one piece covers this spot in any solution, so trying just the options that cover
      // it finds each way once.
      if (std::ranges::find(option->spots, *spot) == option->spots.end()) continue;
      // Checked before a try, so a search that ends right at a limit with nothing more to try
      // still counts as complete.
      if (_rating.tries >= MOST_TRIES || _rating.ways >= MOST_WAYS) {
        _rating.isComplete = false;
        return;
      }
      ++_rating.tries;
      Set(*option, true);
      // StillOpen reads the state that Set has just changed. It returns a new list, so this loop
      // can go on with its own.
      Fill(StillOpen(options));
      Set(*option, false);
    }
  }

  /// The empty spot that the fewest options cover.
  std::optional<int> TightestSpot(const Options& options) {
    std::ranges::fill(_fits, 0);
    for (const Placement* option : options) {
      for (int spot : option->spots) ++_fits[spot];
    }
    std::optional<int> tightest;
    for (int spot = 0; spot < std::ssize(_fits); ++spot) {
      // On a tie the earlier spot wins, which keeps the counts the same from run to run.
      if (!_isFilled[spot] && (!tightest || _fits[spot] < _fits[*tightest])) tightest = spot;
    }
    return tightest;
  }

  Options StillOpen(const Options& options) const {
    Options open;
    open.reserve(options.size());
    for (const Placement* option : options) {
      if (_left[option->kind] > 0 &&
          std::ranges::none_of(option->spots, [&](int spot) { return _isFilled[spot]; })) {
        open.push_back(option);
      }
    }
    return open;
  }

  void Set(const Placement& placement, bool isDown) {
    _left[placement.kind] += isDown ? -1 : 1;
    for (int spot : placement.spots) _isFilled[spot] = isDown;
  }

  // The options point into this list, so it must not change once Run has begun.
  std::vector<Placement> _placements;
  /// By kind of piece.
  std::vector<int> _left;
  /// By spot.
  std::vector<char> _isFilled;
  std::vector<int> _fits;
  Rating _rating;
};

std::string Describe(Spots spots, levels::Symmetry symmetry) {
  for (IVec2& spot : spots) spot = symmetry.Turn(spot);
  std::string text;
  // Two characters for each spot, counted from the shape's own corner: (4, 2) and (5, 2) give
  // "0010". The space after them keeps neighbouring parts apart.
  for (IVec2 spot : Normalized(spots)) text += {char('0' + spot.x), char('0' + spot.y)};
  return text + ' ';
}

}  // namespace

IVec2 Corner(const Spots& spots) {
  // The least x and y are taken separately, so the corner need not be one of the spots: (1, 0) and
  // (0, 1) give (0, 0). The list must not be empty.
  IVec2 corner = spots.front();
  for (IVec2 spot : spots) corner = glm::min(corner, spot);
  return corner;
}

IVec2 Extent(const Spots& spots) {
  IVec2 last = spots.front();
  for (IVec2 spot : spots) last = glm::max(last, spot);
  return last - Corner(spots) + 1;
}

Spots Moved(Spots spots, IVec2 shift) {
  for (IVec2& spot : spots) spot += shift;
  std::ranges::sort(spots, {}, [](IVec2 spot) { return std::pair(spot.y, spot.x); });
  return spots;
}

int CountRepeats(const std::vector<Spots>& pieces) {
  std::vector<Spots> seen;
  int repeats = 0;
  for (const Spots& piece : pieces) {
    const Spots shape = Normalized(piece);
    // Three like pieces count as two repeats. Turned or mirrored shapes count as different.
    repeats += std::ranges::find(seen, shape) != seen.end();
    seen.push_back(shape);
  }
  return repeats;
}

double Rating::Difficulty() const {
  // 70 tries for 10 ways give log2(8) = 3. With no way found, the divisor is 1.
  return std::round(1000 * std::log2(1 + tries / std::max(1.0, 1.0 * ways))) / 1000;
}

Json Rating::ToJson() const {
  return Json::Object(
      {{"ways", ways}, {"tries", tries}, {"complete", isComplete}, {"difficulty", Difficulty()}});
}

Rating Rate(const Spots& board, const std::vector<Spots>& pieces, int step) {
  return Search(board, pieces, step).Run();
}

std::string CanonicalForm(const Spots& board, const std::vector<Spots>& pieces) {
  return levels::LeastOverSymmetries([&](levels::Symmetry symmetry) {
    std::vector<std::string> parts;
    for (const Spots& piece : pieces) parts.push_back(Describe(piece, symmetry));
    // Sorted after turning, since a turn changes the texts and with them their order.
    std::ranges::sort(parts);
    std::string text = Describe(board, symmetry);
    for (const std::string& part : parts) text += part;
    return text;
  });
}

}  // namespace cabinet::packing
