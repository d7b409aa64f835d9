/*
 * Connects the editor's buttons and text inputs to a level draft. A brush button sets the brush
 * and colour that later touches on the board use. Loading reads the four inputs, then either
 * fetches the level or, when just the size differs, makes an empty board; both ways go through
 * OnDataLoadComplete, which rebuilds the view. Saving has the draft check itself and fill in its
 * grid data before the file is written. Problems with input, loading or saving end up in the one
 * tip label.
 */
#include "games/colourfill/color_fill/editor/color_fill_editor_window.h"

#include "UI/ColorFill/UIColorFillEditor.h"
#include "UI/Common/UIEditorBtn.h"
#include "UI/Common/UIEditorChoice.h"
#include "games/colourfill/color_fill/rules/color_fill_editor_tool.h"
#include "games/colourfill/color_fill/rules/color_fill_model.h"
#include "games/colourfill/rules/color_fill_load_tool.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/host/calendar.h"

namespace cabinet::colorfill {
namespace {

constexpr int MOST_NUMBER = 9999, MOST_SIDE = 30;

}  // namespace

// The draft works on the model's level and empties it on construction, so opening this window
// drops what the model held.
ColorFillEditorWindow::ColorFillEditorWindow() : _draft(ColorFillModel::inst().levelData) {
  fitType = FitScreen::FullScreen;
}

void ColorFillEditorWindow::OnInit() {
  WindowExtend::OnInit();
  _frmColorFill = Skin<UI::ColorFill::UIColorFillEditor>();
  InitControl();
}

void ColorFillEditorWindow::InitControl() {
  auto& frame = *_frmColorFill;
  frame.BtnLoad->onClick.Add({this, &ColorFillEditorWindow::OnLoadHandle});
  frame.BtnSave->onClick.Add({this, &ColorFillEditorWindow::OnSaveHandle});
  const auto addStepper = [this](tk::TextInput* input, tk::Button* last, tk::Button* next) {
    last->onClick.Add({this, [this, input] { Step(*input, -1); }});
    next->onClick.Add({this, [this, input] { Step(*input, 1); }});
  };
  addStepper(frame.lblClass, frame.btnLastClass, frame.BtnNextClass);
  addStepper(frame.lblLevel, frame.btnLastLevel, frame.BtnNextLevel);
  addStepper(frame.lblColCount, frame.btnLastCol, frame.BtnNextCol);
  addStepper(frame.lblRowCount, frame.btnLastRow, frame.BtnNextRow);
  InitBrushes();
}

void ColorFillEditorWindow::InitBrushes() {
  auto& frame = *_frmColorFill;
  // In the order of `ColorType`.
  const auto colors = {frame.BtnColorBlack,  frame.BtnColorBlue,   frame.BtnColorCyan,
                       frame.BtnColorGreen1, frame.BtnColorGreen,  frame.BtnColorOrange,
                       frame.BtnColorPink,   frame.BtnColorPurple, frame.BtnColorRed,
                       frame.BtnColorYellow, frame.BtnColorClear};
  // The position in the list becomes the enum value: black is 0, blue 1, clear 10. A button moved
  // out of order would paint with another one's colour. The press is enough here; the tools below
  // wait for a click.
  for (int number = 0; tk::Button * button : colors) {
    const auto color = static_cast<ColorType>(number++);
    button->onTouchBegin.Add({this, [=, this] { ChooseBrush(button, BrushState::DRAW, color); }});
  }
  // In the order of `BrushState`, after `DRAW`.
  const auto tools = {
      frame.btnLock,      frame.btnGridLock1, frame.btnGridKey1,   frame.btnArrowUp,
      frame.btnArrowDown, frame.btnArrowLeft, frame.btnArrowRight, frame.btnLimitNum,
      frame.btnDownLeft,  frame.btnDownRight, frame.btnLeftDown,   frame.btnLeftUp,
      frame.btnRightDown, frame.btnRightUp,   frame.btnUpLeft,     frame.btnUpRight};
  // Starts at 1 because 0 is DRAW, so btnLock becomes 1 and btnUpRight 16. These brushes carry no
  // colour.
  for (int number = 1; tk::Button * button : tools) {
    const auto brush = static_cast<BrushState>(number++);
    button->onClick.Add({this, [=, this] { ChooseBrush(button, brush, ColorType::NONE); }});
  }
}

void ColorFillEditorWindow::ChooseBrush(tk::Button* button, BrushState brush, ColorType color) {
  _brushState = brush;
  _selectColorType = color;
  // Ends a stroke under way, which would otherwise go on with the new colour.
  _isDrawing = false;
  // The old button is cleared before the new one is set, so pressing the same button twice leaves
  // it selected.
  if (_brushButton) _brushButton->SetSelected(false);
  _brushButton = button;
  button->SetSelected(true);
}

std::optional<int> ColorFillEditorWindow::ReadInput(const tk::TextInput& input, int most) {
  const auto number = ParseNumber<int>(input.Text());
  if (number && *number >= 1 && *number <= most) return number;
  ShowTip(fmt::format("\"{}\" is not a number from 1 to {}", input.Text(), most), true);
  return std::nullopt;
}

auto ColorFillEditorWindow::ReadRequest() -> std::optional<Request> {
  // All four inputs are read before the test. When several are wrong, each puts up its tip in turn
  // and the last one stays.
  const auto classId = ReadInput(*_frmColorFill->lblClass, MOST_NUMBER);
  const auto level = ReadInput(*_frmColorFill->lblLevel, MOST_NUMBER);
  const auto columns = ReadInput(*_frmColorFill->lblColCount, MOST_SIDE);
  const auto rows = ReadInput(*_frmColorFill->lblRowCount, MOST_SIDE);
  if (!classId || !level || !columns || !rows) return std::nullopt;
  return Request{*classId, *level, {*columns, *rows}};
}

void ColorFillEditorWindow::Step(tk::TextInput& input, int change) {
  if (const auto number = ReadInput(input, MOST_NUMBER)) {
    // Held at both ends: 1 less 1 stays 1, and 9999 plus 1 stays 9999. A text that ReadInput
    // refuses is left as it is.
    input.SetText(std::to_string(std::clamp(*number + change, 1, MOST_NUMBER)));
  }
}

void ColorFillEditorWindow::OnLoadHandle() {
  const auto request = ReadRequest();
  if (!request) return;
  const LevelData& edited = _draft.Level();
  // Reads the draft through a reference, so asking again after the load tells whether
  // OnDataLoadComplete has replaced the level. That needs the callback to have run before
  // LoadLevelData returns.
  const auto isEdited = [&] {
    return request->classId == edited.level && request->level == edited.stage;
  };
  ShowTip("", false);
  if (!isEdited()) {
    ColorFillLoadTool::inst().LoadLevelData(ModeOfLevel(request->classId), request->level,
                                            {this, &ColorFillEditorWindow::OnDataLoadComplete},
                                            GameName::COLOR_FILL);
    if (!isEdited()) {
      ShowTip(fmt::format("Can't load level {}_{}", request->classId, request->level), true);
    } else {
      ShowTip("For an empty board, change the size and load again", false);
    }
  } else if (request->size != edited.Size()) {
    // The same level with another size means a fresh board: with a 6 by 6 level open, typing 7
    // columns and loading gives an empty 7 by 6 one, and the painting is lost. With the size
    // unchanged nothing happens, so the painting stays.
    OnDataLoadComplete(nullptr);
  }
}

// Null asks for an empty board made from the inputs. A loaded level is written back into the
// inputs instead, so its real size stands there and the next load request compares against it.
void ColorFillEditorWindow::OnDataLoadComplete(const LevelData* levelData) {
  if (levelData) {
    _draft.Load(*levelData);
    auto& frame = *_frmColorFill;
    frame.lblClass->SetText(std::to_string(levelData->level));
    frame.lblLevel->SetText(std::to_string(levelData->stage));
    frame.lblColCount->SetText(std::to_string(levelData->maxCol));
    frame.lblRowCount->SetText(std::to_string(levelData->maxRow));
    frame.lblIndexTip->SetText(
        fmt::format("当前显示关卡： {}_{}", levelData->level, levelData->stage));
  } else if (const auto request = ReadRequest()) {
    _draft.CreateNewLevelData(request->classId, request->level, request->size);
  }
  InitView();
}

void ColorFillEditorWindow::OnSaveHandle() {
  // Has to come before the write, since this call fills the level's grid data from the board. On
  // an error the file is not touched.
  if (const auto error = _draft.CreateLevelData()) return ShowSaveErrorTip(*error);
  const LevelData& level = _draft.Level();
  if (!ColorFillEditorTool::inst().SavaLevelData(level, GameName::COLOR_FILL)) {
    return ShowTip("Can't write the level's file", true);
  }
  const host::DateTime now = host::Calendar::inst().Now();
  ShowTip(fmt::format("保存关卡{}-{}    ( {}:{}:{} )", level.level, level.stage, now.hour,
                      now.minute, now.second),
          false);
}

void ColorFillEditorWindow::ShowTip(std::string text, bool isError) {
  _frmColorFill->lblSaveTip->SetColor(isError ? "red" : "black");
  _frmColorFill->lblSaveTip->SetText(std::move(text));
}

void ColorFillEditorWindow::ShowSaveErrorTip(std::string_view error) {
  ShowTip(fmt::format("关卡数据错误!  Error : {}", error), true);
}

}  // namespace cabinet::colorfill
