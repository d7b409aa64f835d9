#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cabinet::maze_more {

/// A passage or a wall between two cells.
struct MzemMoreMap {
  std::vector<int> start, end;
};

struct MonsterData {
  int x = 0, y = 0;
};

struct IceFloor {
  int x = 0, y = 0, type = 0, highType = 0;
};

/// A trap that moves between two cells.
struct TrapsData {
  std::string direction;
  IceFloor startPon, endPon;
  double startTime = 0, intervalTime = 0, speed = 0;
};

/// A level of the frog maze, which has records but as yet no rules and no window.
struct MazeMoreLevelData {
  int width = 0, height = 0;
  /// The start and end cells, where the text has them.
  std::optional<std::vector<int>> botnIndex, endIndex;
  std::vector<MzemMoreMap> mazeMapData;
  std::vector<MonsterData> MonstersData;
  std::vector<IceFloor> IceFloorData;
  std::vector<TrapsData> TrapsDatas;
  /// A stored answer.
  std::vector<MonsterData> PassPath;
  int OnMask = 0;

  /// Any member may be missing. Gives nothing, after logging why, when the text is malformed.
  static std::optional<MazeMoreLevelData> FromJson(std::string_view text);
};

}  // namespace cabinet::maze_more
