/*
 * Runs the level editor's screen: it binds the buttons to PlumberEditorModel and PlumberEditorTool
 * and shows what they hold. The model keeps the state, and the widgets are written from it after
 * each bound click. Changing the settings redraws only the texts and buttons, while ShowBoard also
 * rebuilds the map and measures it again. Cells report their own edits through
 * REQUEST_REFRESH_MAP. Before routes are saved, the old ones are cleared and the board is tested
 * again.
 */
#include "games/pipes/plumber/editor/ui_plumber_editor_frame.h"

#include <filesystem>

#include "UI/Common/UIEditorBtn.h"
#include "UI/Plumber/UIDoublePipe.h"
#include "UI/Plumber/UIEndPipe.h"
#include "UI/Plumber/UIKneedPipe.h"
#include "UI/Plumber/UIPlumberEditorMap.h"
#include "UI/Plumber/UIStartPipe.h"
#include "UI/Plumber/UIStepBtn.h"
#include "UI/Plumber/UIStraightPipe.h"
#include "UI/Plumber/UITModePipe.h"
#include "core/core.h"
#include "core/editor_files.h"
#include "core/message.h"
#include "games/pipes/plumber/rules/plumber_save_tool.h"
#include "platform/base/strings.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/text_field.h"

namespace cabinet::UI::Plumber {

using namespace plumber;

namespace {

using Self = UIPlumberEditorFrame;

// Wider than LEVEL_COUNT of PlumberEditorTool, so levels above 40 can be edited by hand but the
// batches that walk by number do not reach them.
constexpr int MAX_LEVEL = 999;

// The order has to match the buttons in BrushButton, since one index serves both. The digit keys
// follow it too: key 4 gives the double straight.
constexpr std::pair<PipeType, int> BRUSHES[UIPlumberEditorFrame::BRUSH_COUNT] = {
    {PipeType::STRAIGHT, 1},
    {PipeType::KNEED, 1},
    {PipeType::TMODE, 1},
    {PipeType::STRAIGHT, 2},
    {PipeType::KNEED, 2}};

}  // namespace

void UIPlumberEditorFrame::ConstructFromResource() {
  UIPlumberEditorFrameBase::ConstructFromResource();
  BindSettings();
  BindPalette();
  BindBoardActions();
  BindFileActions();
  Message::AddListener(MsgType::REQUEST_REFRESH_MAP, {this, &Self::RefreshMapInfo});
  // Comes last, so that the board is first drawn with the controls and the listener in place.
  ShowBoard();
}

void UIPlumberEditorFrame::OnDispose() {
  // Otherwise a later REQUEST_REFRESH_MAP would call into a disposed frame.
  Message::RemoveListeners(this);
  UIPlumberEditorFrameBase::OnDispose();
}

// Follows each action with ShowSettings, so an action may change the model without updating the
// texts itself.
void UIPlumberEditorFrame::OnClick(tk::Widget* control, Action action) {
  control->onClick.Add({this, [this, action] {
                          action();
                          ShowSettings();
                        }});
}

void UIPlumberEditorFrame::BindSettings() {
  const auto bindSteps = [&](tk::Widget* last, tk::Widget* next, int& value, int min, int max) {
    // The bounds are copied because they are gone once this method returns. The value is held by
    // reference, which works because it is a member of the editor model and not a local.
    OnClick(last, {this, [=, &value] { value = std::clamp(value - 1, min, max); }});
    OnClick(next, {this, [=, &value] { value = std::clamp(value + 1, min, max); }});
  };
  bindSteps(btnLastMode, btnNextMode, _editorModel.modeNum, 1, PlumberEditorTool::MODE_COUNT);
  bindSteps(btnLastLevel, btnNextLevel, _editorModel.levelNum, 1, MAX_LEVEL);
  // A new side length shows only as a number until the board is rebuilt, for instance with
  // btnCreateMap.
  bindSteps(btnLastMap, btnNextMap, _editorModel.mapLength, 0, PlumberEditorModel::maxMapLenth);
  txtLevel->onFocusOut.Add({this, &Self::OnLevelEntered});
}

void UIPlumberEditorFrame::BindPalette() {
  for (int brush = 0; brush < BRUSH_COUNT; ++brush) {
    OnClick(BrushButton(brush), {this, [this, brush] { SelectBrush(brush); }});
  }
  OnClick(startPipe, {this, &Self::OnStartPipeClick});
  OnClick(endPipe, {this, &Self::OnEndPipeClick});
  // The four colour buttons change only the colours kept for the next source or end. The brush
  // takes one over when startPipe or endPipe is clicked.
  OnClick(btnStartNextColor, {&_editorModel, &PlumberEditorModel::IncStartColorIndex});
  OnClick(btnStartLastColor, {&_editorModel, &PlumberEditorModel::DecStartColorIndex});
  OnClick(btnEndNextColor, {&_editorModel, &PlumberEditorModel::IncEndColorIndex});
  OnClick(btnEndLastColor, {&_editorModel, &PlumberEditorModel::DecEndColorIndex});
  // Choosing a brush switches this off again, in SelectPipe.
  OnClick(btnClear, {this, [this] { _editorModel.isClearMode = true; }});
}

void UIPlumberEditorFrame::BindBoardActions() {
  OnClick(btnCreateMap, {this, &Self::ShowBoard});
  OnClick(btnClearMap, {this, &Self::OnClearMapClick});
  OnClick(btnTest, {this, &Self::OnTestClick});
  OnClick(btnRandom, {this, [this] { Shuffle(&PlumberEditorTool::Shuffle); }});
  OnClick(btnRandomSP, {this, [this] { Shuffle(&PlumberEditorTool::ShuffleSP); }});
  OnClick(btnLoadAnswer, {this, [this] { _tool.SetAnswer(); }});
  OnClick(btnLeftTransRight, {this, &Self::OnLeftTransRight});
  OnClick(btnUpTransDown, {this, &Self::OnUpTransDown});
}

void UIPlumberEditorFrame::BindFileActions() {
  OnClick(btnLoadMap, {this, &Self::OnLoadMapClick});
  OnClick(btnSaveLevel, {this, [this] { Report(SaveMessage(_editorModel.CreateLevelData())); }});
  OnClick(btnInitAnswer, {this, &Self::OnInitAnswerClick});
  OnClick(btnCreateStepData, {this, &Self::OnCreateStepData});
  OnClick(btnReCreateAll, {this, [this] { Report(SaveMessage(_tool.ReCreateLevelInfo())); }});
  // Started as a routine because it waits for a frame after each file, and so does not hold up the
  // screen.
  OnClick(btnAnswerBatch, {this, [this] { Core::inst().StartRoutine(OnAnswerBatch()); }});
  OnClick(btnMergeBatch, &PlumberSaveTool::MergeEditorData);
}

void UIPlumberEditorFrame::ShowSettings() {
  txtMode->SetText(std::to_string(_editorModel.modeNum));
  txtLevel->SetText(std::to_string(_editorModel.levelNum));
  txtMap->SetText(std::to_string(_editorModel.mapLength));
  startPipe->ctrlColor->SetIndex(static_cast<int>(_editorModel.startColorTemp));
  endPipe->ctrlColor->SetIndex(static_cast<int>(_editorModel.endColorTemp));
  btnClear->SetSelected(_editorModel.isClearMode);
}

void UIPlumberEditorFrame::ShowBoard() {
  map->Rebuild();
  ShowSettings();
  RefreshMapInfo();
}

void UIPlumberEditorFrame::RefreshMapInfo() {
  // Also stores the count in the model. Without a loaded answer the text shows -1.
  const int steps = _tool.AnswerStep();
  txtStep->SetText(std::to_string(steps));
  txtInfo->SetText(_tool.CountPipes().Summary(steps, "\n"));
}

void UIPlumberEditorFrame::Report(std::string_view message) {
  // Sets the message, then redraws everything, since the operations reported here may have
  // replaced the board.
  txtTip->SetText(std::string(message));
  ShowBoard();
}

tk::Widget* UIPlumberEditorFrame::BrushButton(int brush) const {
  tk::Widget* const buttons[BRUSH_COUNT] = {straightPipe, kneedPipe, tModePipe, doubleStraightPipe,
                                            doubleKneedPipe};
  return buttons[brush];
}

void UIPlumberEditorFrame::SelectBrush(int brush) {
  const auto [type, count] = BRUSHES[brush];
  // Has to come before SelectPipe, which overwrites the selected kind. Going from brush 0 to brush
  // 3 keeps the colour, as both are STRAIGHT; going to a knee resets it to WHITE.
  _editorModel.ClearSelectedPipeColor(type);
  SelectPipe(*BrushButton(brush), type, count);
}

void UIPlumberEditorFrame::OnStartPipeClick() {
  // Set before SelectPipe, whose message names the brush's colour.
  _editorModel.UseStartColor();
  SelectPipe(*startPipe, PipeType::START, 1);
}

void UIPlumberEditorFrame::OnEndPipeClick() {
  _editorModel.UseEndColor();
  SelectPipe(*endPipe, PipeType::END, 1);
}

void UIPlumberEditorFrame::SelectPipe(const tk::Widget& button, PipeType type, int count) {
  txtTip->SetText(_editorModel.SelectPipe(type, count));
  _editorModel.isClearMode = false;
  brushMark->SetCenter(button.Box().Center());
  brushMark->SetVisible(true);
  ShowSettings();
}

void UIPlumberEditorFrame::OnLevelEntered() {
  const auto level = ParseNumber<int>(txtLevel->Text());
  // Text that is no number, or one such as 0 or 1000, leaves the level as it was. ShowSettings
  // then puts the old number back into the field.
  if (level && *level >= 1 && *level <= MAX_LEVEL) {
    _editorModel.levelNum = *level;
  } else {
    txtTip->SetText(fmt::format("关卡号必须是1到{}的整数", MAX_LEVEL));
  }
  ShowSettings();
}

void UIPlumberEditorFrame::OnClearMapClick() {
  _editorModel.ClearMapInfo();
  ShowBoard();
}

void UIPlumberEditorFrame::OnTestClick() {
  _editorModel.ClearAnswer();
  // Sorts the cells and finds the sources again, which is needed after cells have been swapped.
  txtTip->SetText(_editorModel.UpdateMapAndTest());
}

// Tests without sorting the cells or rebuilding the sources. That is enough when pipes have only
// been turned, as after a shuffle.
void UIPlumberEditorFrame::Retest() {
  _editorModel.ClearAnswer();
  txtTip->SetText(_editorModel.TestResult());
}

void UIPlumberEditorFrame::Shuffle(void (PlumberEditorTool::*shuffle)()) {
  (_tool.*shuffle)();
  Retest();
}

void UIPlumberEditorFrame::OnLeftTransRight() {
  // Captures nothing, so it converts to the plain function pointer that Mirror takes.
  Mirror([](IVec2 at, int last) { return IVec2(last - at.x, at.y); });
}

void UIPlumberEditorFrame::OnUpTransDown() {
  Mirror([](IVec2 at, int last) { return IVec2(at.x, last - at.y); });
}

void UIPlumberEditorFrame::Mirror(IVec2 (*image)(IVec2 cell, int last)) {
  const int side = _editorModel.mapLength;
  for (int cell = 0; cell < side * side; ++cell) {
    const IVec2 to = image({cell % side, cell / side}, side - 1);
    // Each pair is swapped once, from its lower index; a second swap would undo the first. With
    // side 3 mirrored left to right, cell 0 swaps with 2, cell 1 maps to itself, and cell 2 is
    // passed over. The pipes move without being turned.
    if (const int other = to.y * side + to.x; other > cell) _tool.SwapPipeModelIndex(cell, other);
  }
  ShowBoard();
  // The swaps leave the sources under their old cells, so the full test is run and not Retest.
  OnTestClick();
}

// The board is redrawn even when the load fails, because LoadLevel has erased it by then.
void UIPlumberEditorFrame::OnLoadMapClick() { Report(_tool.LoadLevel() ? "" : NO_SUCH_LEVEL); }

void UIPlumberEditorFrame::OnInitAnswerClick() {
  // Collects the routes afresh, so that CreateAnswerData saves those of the present board.
  Retest();
  txtAnsewers->SetText(_editorModel.CreateAnswerData());
  // Reads the answer back into PlumberModel, since the step count in RefreshMapInfo goes by the
  // one held there.
  _tool.LoadAnswer();
  RefreshMapInfo();
}

// Works through all levels in one call, then shows the last one, as the settings and the board are
// left there.
void UIPlumberEditorFrame::OnCreateStepData() { Report(SaveMessage(_tool.CreateAnswerStepData())); }

engine::Routine UIPlumberEditorFrame::OnAnswerBatch() {
  OnClearMapClick();
  const auto names = EditorFiles::List(std::string(PlumberSaveTool::FOLDER) + "temp");
  for (const std::filesystem::path file : names) {
    // The name without its extension picks the level, so "1_5.json" stands for mode 1, level 5.
    // Other kinds of file are skipped.
    if (file.extension() != ".json") continue;
    // A file whose level does not load only puts its message on this line, and the batch goes on.
    txtAnsewers->SetText(file.string() + ": " + _tool.AnswerLevelNamed(file.stem().string()));
    ShowBoard();
    // Gives the screen a frame to show this level and its message before the next file replaces
    // them.
    co_await engine::NextFrame();
  }
}

}  // namespace cabinet::UI::Plumber
