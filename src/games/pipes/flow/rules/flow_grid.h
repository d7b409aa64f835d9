#pragma once

#include <vector>

#include "games/pipes/flow/rules/flow_level.h"

namespace cabinet::flow {

/// Clockwise from the top.
enum class FlowRectDirection { UP, RIGHT, DOWN, LEFT };
enum class FlowHexesDirection { UP, RIGHT_UP, RIGHT_DOWN, DOWN, LEFT_DOWN, LEFT_UP };

/// The shape of a level's board: which cells there are, and which touch. On a hexagonal board the
/// even columns sit half a line lower than the odd ones.
class FlowGrid {
 public:
  struct Place {
    int column, line;
  };

  explicit FlowGrid(const FlowLevelData& level);

  bool IsHexes() const { return _isHexes; }
  /// Holes included.
  int CellCount() const { return _width * _height; }
  Place GetColumnAndLine(int index) const { return {index % _width, index / _width}; }
  /// −1 off the board.
  int GetGridIndex(int column, int line) const;

  /// How many paths cover the cell on a solved board: 0 for a hole or a number off the board, 2 for
  /// a bridge, otherwise 1.
  int Capacity(int index) const;
  bool IsOpen(int index) const { return Capacity(index) > 0; }
  bool IsBridge(int index) const { return Capacity(index) > 1; }

  /// The neighbours on the board, holes included. The route search depends on their order.
  std::vector<int> GetAroundGridList(int index) const;
  bool AreNeighbours(int a, int b) const;
  /// Columns apart plus lines apart, on either kind of board.
  int Distance(int a, int b) const;
  bool IsSameLine(int a, int b) const { return a / _width == b / _width; }
  /// Whether two steps are both up–down or both left–right. Never on a hexagonal board.
  bool IsSameDir(int line1Grid1, int line1Grid2, int line2Grid1, int line2Grid2) const;

  /// The way from a cell to a neighbour, in degrees clockwise from the top.
  int AngleToward(int from, int to) const;

 private:
  static FlowHexesDirection GetDirection(Place start, Place end);

  bool _isHexes;
  int _width;
  int _height;
  std::vector<int> _capacity;
};

}  // namespace cabinet::flow
