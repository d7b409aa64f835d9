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
  void OnInit() override;
  void InitPalettes();
  void InitControl();
  void OnConfirmClick();

  void RefreshView();
  void RefreshPalettes();
  void RefreshBoard(const MazeDashLevelData& level);
  void AddRelationLine(int from, int to);

  MazeDashModel& _modelMazeDash = MazeDashModel::inst();
  LevelEditor _editor{_modelMazeDash};
  UI::MazeDash::UIMazeDashEditorFrame* _frmMazeDashEditor = nullptr;
  UI::MazeDash::UIMazeDashPlayFrame* _frmPlay = nullptr;
  /// The items, snakes and relation lines on the board.
  std::vector<tk::Widget*> _pieces;
  Handle<tk::Widget> _paletteArrow;
};

}  // namespace cabinet::maze_dash
