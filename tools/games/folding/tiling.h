#pragma once

#include "games/folding/reach.h"
#include "platform/base/random.h"

namespace cabinet::folding {

/// Whether every cell can be reached from the first by steps along rows and columns.
bool IsConnected(const Cells& cells);

/// A colour's share of a board: mirrored copies of one small pattern, any of which can be its
/// start.
struct Piece {
  std::vector<Cells> copies;
  Mask cells;
  /// Whether the pattern does not fill its rectangle.
  bool isJagged = false;
};

/// Cuts boards of one size into pieces.
class Tiler {
 public:
  explicit Tiler(IVec2 size);

  /// Covers the board with exactly that many pieces; nothing when it gives up.
  std::optional<std::vector<Piece>> Cut(const Mask& board, int count, Random& random) const;

 private:
  struct Attempt;

  void AddPlacements(const Cells& pattern, IVec2 repeats);
  bool Cover(const Mask& left, int count, Attempt& attempt) const;

  IVec2 _size;
  /// By the first cell that they cover.
  std::vector<std::vector<Piece>> _pieces;
};

}  // namespace cabinet::folding
