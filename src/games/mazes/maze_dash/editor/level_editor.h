#pragma once

#include "games/mazes/maze_dash/rules/maze_dash_model.h"

namespace cabinet::maze_dash {

/// What a click on the board does. Nothing selects the two decoration states.
enum class EditorState {
  ADD_DECORATION,
  DELETE_DECORATION,
  SET_MAP,
  ADD_ITEM,
  DELETE_ITEM,
  ADD_ITEM_RELATION,
  DELETE_ITEM_RELATION,
  SET_PLAYER_COLOR,
  SET_PLAYER,
};

/// The editor without its screen: it changes the model's level record, and answers each command
/// with a status line. A command that lacks a level or a selection changes nothing.
class LevelEditor {
 public:
  /// The fields as they were typed. The last three matter only for a level that has no file yet.
  struct Form {
    std::string mode, level, rows, columns, players;
  };

  /// The model must have its configuration, and must outlive this.
  explicit LevelEditor(MazeDashModel& model) : _model(model) {}

  /// Null until one is opened.
  const MazeDashLevelData* Level() const { return _hasLevel ? &_model.levelData : nullptr; }
  const std::string& Status() const { return _status; }
  EditorState State() const { return _editorState; }
  /// The palette entry, snake or first cell of a relation; −1 for none.
  int Selection() const { return _selectIndex; }
  /// Where the next arrow will point.
  MazeDashDirection Direction() const { return _direction; }

  /// A file that cannot be read as a level is left alone, so that saving does not replace it.
  void Open(const Form& form);
  /// Choosing the arrow again turns it; choosing a colour applies it at once.
  void Choose(EditorState state, int index = -1);
  void ClickCell(int key);
  void Save();
  void GenerateAnswer();
  /// Solves and saves the file of every level that the catalogue lists.
  void GenerateAllAnswers();

 private:
  std::optional<MazeDashLevelData> NewLevel(const Form& form);
  bool RequireLevel();
  const MazeDashItemData& SelectedKind() const;
  void ClickRelation(int key);

  MazeDashModel& _model;
  bool _hasLevel = false;
  EditorState _editorState = EditorState::SET_MAP;
  int _selectIndex = -1;
  MazeDashDirection _direction = MazeDashDirection::RIGHT;
  std::string _status = "请先打开关卡";
};

}  // namespace cabinet::maze_dash
