#pragma once

#include "games/colourfill/color_fill/rules/level_draft.h"
#include "ui/window_extend.h"

namespace cabinet::tk {
class Button;
class TextInput;
}  // namespace cabinet::tk

namespace cabinet::UI::ColorFill {
class UIColorFillEditor;
class UIColorGridRender;
}  // namespace cabinet::UI::ColorFill

namespace cabinet::colorfill {

/// Paints, loads and saves the level that `ColorFillModel` holds.
class ColorFillEditorWindow final : public WindowExtend {
 public:
  ColorFillEditorWindow();

 private:
  /// What the four inputs say.
  struct Request {
    int classId, level;
    IVec2 size;
  };

  void OnInit() override;
  void InitControl();
  void InitBrushes();
  void ChooseBrush(tk::Button* button, BrushState brush, ColorType color);

  /// Each gives nothing, after saying so, for a text that is not a number in range.
  std::optional<int> ReadInput(const tk::TextInput& input, int most);
  std::optional<Request> ReadRequest();
  void Step(tk::TextInput& input, int change);

  void OnLoadHandle();
  void OnDataLoadComplete(const LevelData* levelData);
  void OnSaveHandle();
  void ShowTip(std::string text, bool isError);
  void ShowSaveErrorTip(std::string_view error);

  /// Puts the board in the place of the opening prompt.
  void InitView();
  void InitList();
  void RenderColorGrid(int index, UI::ColorFill::UIColorGridRender* obj);
  void SetGridColor(UI::ColorFill::UIColorGridRender& view, const PointStruct& point);
  void DrawAllGridColor();
  void OnGridTouchBegin(const tk::TouchEvent& touch);
  void OnGridOver(const tk::TouchEvent& touch);
  void OnGridTouchEnd() { _isDrawing = false; }

  LevelDraft _draft;
  UI::ColorFill::UIColorFillEditor* _frmColorFill = nullptr;
  tk::Button* _brushButton = nullptr;
  BrushState _brushState = BrushState::DRAW;
  ColorType _selectColorType = ColorType::NONE;
  bool _isDrawing = false;
};

}  // namespace cabinet::colorfill
