#pragma once

#include "games/colourfill/rules/point_struct.h"

namespace cabinet::colorfill {

/// What a touch on a cell does in the editor.
enum class BrushState {
  DRAW,
  SET_UN_USE,
  SET_LOCK,
  SET_KEY,
  SET_ARROW_UP,
  SET_ARROW_DOWN,
  SET_ARROW_LEFT,
  SET_ARROW_RIGHT,
  SET_LIMIT_NUM,
  SET_DOWN_LEFT,
  SET_DOWN_RIGHT,
  SET_LEFT_DOWN,
  SET_LEFT_UP,
  SET_RIGHT_DOWN,
  SET_RIGHT_UP,
  SET_UP_LEFT,
  SET_UP_RIGHT,
};

/// A level that is being painted. Its size and marks are kept in the `LevelData` that it is given,
/// and its paths go there with `CreateLevelData`.
class LevelDraft {
 public:
  /// Starts on an empty level of no size.
  explicit LevelDraft(LevelData& level);
  LevelDraft(const LevelDraft&) = delete;

  void CreateNewLevelData(int classId, int level, IVec2 size);
  /// The answer's paths become the painted ones.
  void Load(const LevelData& levelData);

  const LevelData& Level() const { return _level; }
  const PointBoard& Points() const { return lstGridPoint; }
  bool IsBlocked(int index) const { return IsListed(_level.lstUnusePoint, index); }

  /// A touch with the brush. True when it painted, which a drag goes on to do.
  bool Touch(int index, BrushState brush, ColorType color);
  /// Erases the cell and the rest of its path, unblocks it, and adds it to the colour's path,
  /// whether or not it lies next to that. `NONE` adds it to none.
  void Paint(int index, ColorType color);

  /// Writes the paths into the level. Gives what is wrong with them, if anything is.
  std::optional<std::string> CreateLevelData();

 private:
  void InitData();
  void ClearColorPoint(PointStruct& point);
  void ToggleMark(int index, BrushState brush);
  void UpdateShapes();
  bool CheckColorOrder() const;

  LevelData& _level;
  PointBoard lstGridPoint;
  ColorPaths lstColorPoint;
};

}  // namespace cabinet::colorfill
