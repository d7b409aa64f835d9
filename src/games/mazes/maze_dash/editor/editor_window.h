/*
 * Joins the editor's widgets to a LevelEditor that works on the shared MazeDashModel. The handlers
 * only turn a click into a call of the editor, with the clicked index as an argument where there
 * is one, while the Refresh methods read the result back and redraw. OnInit must run before them,
 * since it sets the two frame pointers.
 */
#pragma once

#include "games/mazes/maze_dash/editor/level_editor.h"
#include "ui/window_extend.h"

namespace cabinet::UI::MazeDash {
class UIMazeDashEditorFrame;
class UIMazeDashPlayFrame;
}  // namespace cabinet::UI::MazeDash

namespace cabinet::maze_dash {

/// The screen of a `LevelEditor` on the app's model.
class MazeDashEditorWindow final : public WindowExtend {
 public:
  MazeDashEditorWindow();

 private:
  using enum EditorState;

  void OnInit() override;
  void InitPalettes();
  void InitControl();

  // The view is refreshed after each of these.
  void OnConfirmClick();
  void OnMapListClickItem(int index) { _editor.Choose(SET_MAP, index); }
  void OnItemListClickItem(int index) { _editor.Choose(ADD_ITEM, index); }
  void OnPlayerColorListClickItem(int index) { _editor.Choose(SET_PLAYER_COLOR, index); }
  void OnPlayerListClickItem(int index) { _editor.Choose(SET_PLAYER, index); }
  void OnPlayMapClickItem(int cell) { _editor.ClickCell(cell); }
  // No index is passed, so Choose takes −1 and drops the earlier selection.
  void OnDeleteItemClick() { _editor.Choose(DELETE_ITEM); }
  void OnAddItemRelationClick() { _editor.Choose(ADD_ITEM_RELATION); }
  void OnDeleteItemRelationClick() { _editor.Choose(DELETE_ITEM_RELATION); }
  void OnSaveLevelClick() { _editor.Save(); }
  void OnGenerateAnswerClick() { _editor.GenerateAnswer(); }
  void OnGenerateAllAnswerClick() { _editor.GenerateAllAnswers(); }

  void RefreshView();
  void RefreshPalettes();
  void RefreshBoard(const MazeDashLevelData& level);
  void AddRelationLine(int from, int to);

  MazeDashModel& _modelMazeDash = MazeDashModel::inst();
  // Declared after `_modelMazeDash`, because members are initialised in that order and the editor
  // is given the reference.
  LevelEditor _editor{_modelMazeDash};
  UI::MazeDash::UIMazeDashEditorFrame* _frmMazeDashEditor = nullptr;
  UI::MazeDash::UIMazeDashPlayFrame* _frmPlay = nullptr;
  /// The items, snakes and relation lines on the board.
  std::vector<tk::Widget*> _pieces;
  // Null when the configuration has no DIRECTION kind, so it is tested before use.
  Handle<tk::Widget> _paletteArrow;
};

}  // namespace cabinet::maze_dash
