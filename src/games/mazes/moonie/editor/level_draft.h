#pragma once

#include "games/mazes/moonie/rules/level_data.h"

namespace cabinet::moonie {

/// The level tool without its screen: a board being drawn, its last search and its files. Each
/// command answers with a status line, and one that is refused changes nothing else.
class LevelDraft {
 public:
  /// It may have any number of start cells. Empty until a board is created or loaded.
  const MoonieLevelData& Board() const { return _board; }
  /// The floor cell that the last search failed to reach.
  std::optional<Cell> Unreached() const { return _unreached; }
  const std::string& Status() const { return _status; }

  /// Both take the fields as they were typed, and tell whether there is a new board.
  bool CreateMap(std::string_view width, std::string_view height);
  bool LoadLevel(std::string_view chapter, std::string_view level);

  /// Flips an inner cell between floor and wall or, in start-cell mode, between floor and start.
  void OnClickML(Cell cell);
  bool OnSetPlayerState = false;

  /// Tells whether there is a start cell for `FindPath`, which may take long, to search from.
  bool BeginSearch();
  void FindPath();
  /// Writes the board as it was last searched, with as much of an answer as was found.
  void SaveLevel(std::string_view name);

  /// Turns every grid text in "bundle/Moonie/TextAsset" into a level file of the third mode.
  void CreateLevels();

 private:
  void SetBoard(MoonieLevelData board);

  MoonieLevelData _board;
  std::optional<MoonieLevelData> _searched;
  std::optional<Cell> _unreached;
  std::string _status = "输入宽高，创建地图";
};

/// Writes one of the tool's files; a failure is logged.
[[nodiscard]] bool WriteLevelFile(std::string_view name, const MoonieLevelData& level);

/// Reads a tile map: five lines of heading, rows such as "0,1,1," where 0 is wall, and four more
/// lines. The ball starts at the foot of the first column with floor. Nothing when it is no grid.
std::optional<MoonieLevelData> ConvertGridText(std::string_view text);

}  // namespace cabinet::moonie
