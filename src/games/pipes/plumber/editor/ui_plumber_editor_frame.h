#pragma once

#include "UI/Plumber/UIPlumberEditorFrameBase.h"
#include "games/pipes/plumber/rules/plumber_editor_tool.h"
#include "platform/engine/routine.h"

namespace cabinet::UI::Plumber {

/// The pipe editor's screen: it binds `PlumberEditorModel` and `PlumberEditorTool` to controls.
class UIPlumberEditorFrame : public UIPlumberEditorFrameBase {
 public:
  /// The ordinary pipes on the palette, which the number keys choose too.
  static constexpr int BRUSH_COUNT = 5;

  /// From 0.
  void SelectBrush(int brush);

 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  /// Runs the action on a click, and then shows the settings that it may have changed.
  void OnClick(tk::Widget* control, Action action);
  void BindSettings();
  void BindPalette();
  void BindBoardActions();
  void BindFileActions();

  void ShowSettings();
  void ShowBoard();
  void RefreshMapInfo();

  void SelectPipe(plumber::PipeType type, int count);
  void OnLevelEntered();
  void OnTestClick();
  /// Floods the board as it is bound, with no routes left from before.
  void Retest();
  /// Exchanges each cell with the one that `image` gives for its column and row.
  void Mirror(IVec2 (*image)(IVec2 cell, int last));
  engine::Routine OnAnswerBatch();

  plumber::PlumberEditorModel& _editorModel = plumber::PlumberEditorModel::inst();
  plumber::PlumberEditorTool& _tool = plumber::PlumberEditorTool::inst();
};

}  // namespace cabinet::UI::Plumber
