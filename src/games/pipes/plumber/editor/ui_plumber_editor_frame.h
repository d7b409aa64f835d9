#pragma once

#include "UI/Plumber/UIPlumberEditorFrameBase.h"
#include "games/pipes/plumber/editor/plumber_editor_tool.h"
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
  /// Shows the message line of a file operation, and the board that it may have loaded.
  void Report(std::string_view message);

  tk::Widget* BrushButton(int brush) const;
  void OnStartPipeClick();
  void OnEndPipeClick();
  void SelectPipe(const tk::Widget& button, plumber::PipeType type, int count);
  void OnLevelEntered();

  void OnClearMapClick();
  void OnTestClick();
  /// Floods the board as it is bound, with no routes left from before.
  void Retest();
  void Shuffle(void (plumber::PlumberEditorTool::*shuffle)());
  void OnLeftTransRight();
  void OnUpTransDown();
  /// Exchanges each cell with the one that `image` gives for its column and row.
  void Mirror(IVec2 (*image)(IVec2 cell, int last));

  void OnLoadMapClick();
  void OnInitAnswerClick();
  void OnCreateStepData();
  engine::Routine OnAnswerBatch();

  plumber::PlumberEditorModel& _editorModel = plumber::PlumberEditorModel::inst();
  plumber::PlumberEditorTool& _tool = plumber::PlumberEditorTool::inst();
};

}  // namespace cabinet::UI::Plumber
