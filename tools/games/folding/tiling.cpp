/*
 * Builds a stock of the pieces that fit a board size once, then cuts boards by a backtracking
 * search through it. Pieces are filed under the first cell that they cover, and the search always
 * covers the first free cell, so one list is enough at each step. One Attempt carries the random
 * source, the budget and the pieces found through the whole recursion.
 */
#include "games/folding/tiling.h"

namespace cabinet::folding {
namespace {

constexpr int LONGEST_PATTERN = 3, LARGEST_PATTERN = 5;
constexpr int SMALLEST_PIECE = 4;
/// Pieces that one attempt may try.
constexpr int BUDGET = 1500;
constexpr int JAGGED_WEIGHT = 25;

/// The small connected shapes, and the two diagonal pairs, with their rectangles at the origin.
std::vector<Cells> Patterns() {
  std::vector<Cells> patterns{{{0, 0}, {1, 1}}, {{0, 1}, {1, 0}}};
  constexpr int PLACES = LONGEST_PATTERN * LONGEST_PATTERN;
  for (int bits = 1; bits < 1 << PLACES; ++bits) {
    Cells cells;
    for (int i = 0; i < PLACES; ++i) {
      // Bits 0, 1 and 3 make the corner {0, 0}, {1, 0}, {0, 1}. A shifted copy of it fails the
      // test of the minimum below, so it is not listed twice.
      if (bits >> i & 1) cells.emplace_back(i % LONGEST_PATTERN, i / LONGEST_PATTERN);
    }
    if (cells.size() <= LARGEST_PATTERN && BlocksRange::Around(cells).min == IVec2(0) &&
        IsConnected(cells)) {
      patterns.push_back(std::move(cells));
    }
  }
  return patterns;
}

/// The copy of a pattern in one slot of a grid, in which neighbours are mirror images.
Cells CopyAt(Cells pattern, IVec2 slot, IVec2 origin) {
  const IVec2 size = BlocksRange::Around(pattern).Size();
  // In an odd slot the cell is mirrored: with size 3, cell 0 of slot 1 lands on 0 + 3 + 2 = 5, and
  // cell 2 on 3.
  for (IVec2& cell : pattern) cell += origin + slot * size + slot % 2 * (size - 1 - 2 * cell);
  return pattern;
}

// Needs a mask with at least one cell, as the loop has no other end.
int FirstCell(const Mask& cells) {
  int first = 0;
  while (!cells[first]) ++first;
  return first;
}

}  // namespace

bool IsConnected(const Cells& cells) {
  Cells reached{cells.front()};
  for (std::size_t next = 0; next < reached.size(); ++next) {
    for (Direction direction : FOLD_DIRECTIONS) {
      const IVec2 cell = reached[next] + StepOf(direction);
      // Holds just for a cell of the set that is not reached yet, provided that the set has no
      // duplicates.
      if (std::ranges::count(cells, cell) > std::ranges::count(reached, cell)) {
        reached.push_back(cell);
      }
    }
  }
  return reached.size() == cells.size();
}

struct Tiler::Attempt {
  Random& random;
  int budget = BUDGET;
  std::vector<Piece> pieces;
};

Tiler::Tiler(IVec2 size) : _size(size), _pieces(size.x * size.y) {
  for (const Cells& pattern : Patterns()) {
    for (int across : {1, 2, 4, 8}) {
      for (int up : {1, 2, 4, 8}) {
        if (across * up > 1 && across * up * std::ssize(pattern) >= SMALLEST_PIECE) {
          AddPlacements(pattern, {across, up});
        }
      }
    }
  }
}

void Tiler::AddPlacements(const Cells& pattern, IVec2 repeats) {
  const IVec2 size = BlocksRange::Around(pattern).Size();
  // Negative when the piece is too large for the board, and then the loops do not run.
  const IVec2 room = _size - size * repeats;
  for (int y = 0; y <= room.y; ++y) {
    for (int x = 0; x <= room.x; ++x) {
      Piece piece{.isJagged = std::ssize(pattern) < size.x * size.y};
      for (int slot = 0; slot < repeats.x * repeats.y; ++slot) {
        piece.copies.push_back(CopyAt(pattern, {slot % repeats.x, slot / repeats.x}, {x, y}));
        piece.cells |= MaskOf(piece.copies.back(), _size.x);
      }
      _pieces[FirstCell(piece.cells)].push_back(std::move(piece));
    }
  }
}

std::optional<std::vector<Piece>> Tiler::Cut(const Mask& board, int count, Random& random) const {
  Attempt attempt{random};
  return Cover(board, count, attempt) ? std::optional(std::move(attempt.pieces)) : std::nullopt;
}

bool Tiler::Cover(const Mask& left, int count, Attempt& attempt) const {
  if (count == 0 || left.none()) return count == 0 && left.none();

  // Those that fold more often are tried sooner, as are the jagged ones.
  std::vector<std::pair<double, const Piece*>> fitting;
  for (const Piece& piece : _pieces[FirstCell(left)]) {
    if ((piece.cells & ~left).any()) continue;
    // Enough must remain for the other pieces: with 12 cells left and 3 pieces to place, this one
    // may take at most 4.
    if (std::cmp_less((left ^ piece.cells).count(), (count - 1) * SMALLEST_PIECE)) continue;
    const auto copies = static_cast<double>(piece.copies.size());
    // Four jagged copies weigh 16 * 25 = 400 and two plain ones 4, so the same draw ranks the
    // former a hundred times lower, which is sooner.
    const double weight = copies * copies * (piece.isJagged ? JAGGED_WEIGHT : 1);
    fitting.emplace_back(attempt.random.Value() / weight, &piece);
  }
  std::ranges::stable_sort(fitting, {}, [](const auto& entry) { return entry.first; });

  for (const auto& [rank, piece] : fitting) {
    // Once spent, the budget stays negative and ends the callers' loops too. A failure therefore
    // does not prove that no cut exists.
    if (--attempt.budget < 0) break;
    if (!Cover(left ^ piece->cells, count - 1, attempt)) continue;
    attempt.pieces.push_back(*piece);
    return true;
  }
  return false;
}

}  // namespace cabinet::folding
