#pragma once

#include <deque>

#include "games/mazes/maze_dash/rules/config_data.h"
#include "games/mazes/maze_dash/rules/maze_dash_define.h"
#include "platform/base/vector.h"

namespace cabinet::maze_dash {

/// `CANT_PASS` is no cell at all: never entered, never filled, not drawn.
enum class MazeDashMapState { CAN_PASS, CANT_PASS };

/// Swipes still to make, the next one at the front.
using AnswerStack = std::deque<MazeDashDirection>;

/// Kept with a level, but not drawn.
struct MazeDashLevelDecorationData {
  int decorationType = 0;
  Vec2 decorationPos{};

  bool operator==(const MazeDashLevelDecorationData&) const = default;
};

/// An item on a cell.
struct MazeDashLevelItemData {
  std::uint32_t itemId = 0;
  /// One list for each effect of the kind: the directions of travel that a `STOP` stops, the
  /// direction in which a `CHANGE_DIRECTION` sends a snake, and nothing for the others.
  std::vector<std::vector<int>> lstItemEffectParam;

  /// An item that stops snakes from every side or, where the kind is an arrow, one that points
  /// towards `arrow` and stops only a snake that meets it head-on.
  static MazeDashLevelItemData Of(const MazeDashItemData& kind, MazeDashDirection arrow = {});
  /// Where it points, when `kind`, its own, turns snakes.
  std::optional<MazeDashDirection> Arrow(const MazeDashItemData& kind) const;

  bool operator==(const MazeDashLevelItemData&) const = default;
};

struct MazeDashLevelPlayerData {
  int initIndex = 0;

  bool operator==(const MazeDashLevelPlayerData&) const = default;
};

/// One level. A cell is row × `colCount` + column, with row 0 at the top.
struct MazeDashLevelData {
  /// Both count from 1.
  int mode = 1, level = 1;
  int rowCount = 1, colCount = 1;
  std::vector<MazeDashLevelDecorationData> lstDecoration;
  std::vector<MazeDashMapState> lstMapData;
  OrderedMap<int, MazeDashLevelItemData> dicItemData;
  int playerColorIndex = 0;
  /// In the order in which the snakes move.
  std::vector<MazeDashLevelPlayerData> lstPlayerData;
  /// A portal's exit comes first in its list; a lock lists its keys.
  OrderedMap<int, std::vector<int>> dicPosRelation;
  AnswerStack staAnswer;

  /// All floor, with every snake on cell 0.
  static MazeDashLevelData Blank(int rows, int columns, int snakes);
  /// Gives nothing, after logging why, when the text is malformed or names a cell off the board.
  static std::optional<MazeDashLevelData> FromJson(std::string_view text);
  std::string ToJson() const;

  int CellCount() const { return rowCount * colCount; }
  bool IsFloor(int cell) const { return lstMapData[cell] == MazeDashMapState::CAN_PASS; }
  /// The neighbouring cell; nothing when it is off the board or not floor.
  std::optional<int> Neighbour(int cell, MazeDashDirection direction) const;

  /// Lists each of the two cells with the other, once.
  void Relate(int a, int b);
  void Unrelate(int a, int b);
  /// Adds every key to the list of every lock.
  void RelateLocksToKeys(const MazeDashConfigData& config);

  /// Whether the configuration knows its items and its colour. If not, logs why.
  bool Fits(const MazeDashConfigData& config) const;
  /// Whether it fits and, unlike a level that is still being drawn, has its snakes, items and
  /// portal exits in places where they can be. If not, logs why.
  bool IsPlayable(const MazeDashConfigData& config) const;

  bool operator==(const MazeDashLevelData&) const = default;
};

}  // namespace cabinet::maze_dash
