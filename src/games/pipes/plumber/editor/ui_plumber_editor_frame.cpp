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
#include "platform/toolkit/text_field.h"

namespace cabinet::UI::Plumber {

using namespace plumber;

namespace {

constexpr int MAX_LEVEL = 999;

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
  Message::AddListener(MsgType::REQUEST_REFRESH_MAP, {this, &UIPlumberEditorFrame::RefreshMapInfo});
  ShowBoard();
}

void UIPlumberEditorFrame::OnDispose() {
  Message::RemoveListeners(this);
  UIPlumberEditorFrameBase::OnDispose();
}

void UIPlumberEditorFrame::OnClick(tk::Widget* control, Action action) {
  control->onClick.Add({this, [this, action] {
                          action();
                          ShowSettings();
                        }});
}

void UIPlumberEditorFrame::BindSettings() {
  const auto bindSteps = [&](tk::Widget* last, tk::Widget* next, int& value, int min, int max) {
    OnClick(last, {this, [=, &value] { value = std::clamp(value - 1, min, max); }});
    OnClick(next, {this, [=, &value] { value = std::clamp(value + 1, min, max); }});
  };
  bindSteps(btnLastMode, btnNextMode, _editorModel.modeNum, 1, PlumberEditorTool::MODE_COUNT);
  bindSteps(btnLastLevel, btnNextLevel, _editorModel.levelNum, 1, MAX_LEVEL);
  bindSteps(btnLastMap, btnNextMap, _editorModel.mapLength, 0, PlumberEditorModel::maxMapLenth);
  txtLevel->onFocusOut.Add({this, &UIPlumberEditorFrame::OnLevelEntered});
}

void UIPlumberEditorFrame::BindPalette() {
  tk::Widget* const brushes[BRUSH_COUNT] = {straightPipe, kneedPipe, tModePipe, doubleStraightPipe,
                                            doubleKneedPipe};
  for (int brush = 0; brush < BRUSH_COUNT; ++brush) {
    OnClick(brushes[brush], {this, [this, brush] { SelectBrush(brush); }});
  }
  OnClick(startPipe, {this, [this] {
                        _editorModel.UseStartColor();
                        SelectPipe(PipeType::START, 1);
                      }});
  OnClick(endPipe, {this, [this] {
                      _editorModel.UseEndColor();
                      SelectPipe(PipeType::END, 1);
                    }});
  OnClick(btnStartNextColor, {&_editorModel, &PlumberEditorModel::IncStartColorIndex});
  OnClick(btnStartLastColor, {&_editorModel, &PlumberEditorModel::DecStartColorIndex});
  OnClick(btnEndNextColor, {&_editorModel, &PlumberEditorModel::IncEndColorIndex});
  OnClick(btnEndLastColor, {&_editorModel, &PlumberEditorModel::DecEndColorIndex});
  OnClick(btnClear, {this, [this] { _editorModel.isClearMode = true; }});
}

void UIPlumberEditorFrame::BindBoardActions() {
  OnClick(btnCreateMap, {this, &UIPlumberEditorFrame::ShowBoard});
  OnClick(btnClearMap, {this, [this] {
                          _editorModel.ClearMapInfo();
                          ShowBoard();
                        }});
  OnClick(btnTest, {this, &UIPlumberEditorFrame::OnTestClick});
  OnClick(btnRandom, {this, [this] {
                        _tool.Shuffle();
                        Retest();
                      }});
  OnClick(btnRandomSP, {this, [this] {
                          _tool.ShuffleSP();
                          Retest();
                        }});
  OnClick(btnLoadAnswer, {this, [this] { _tool.SetAnswer(); }});
  OnClick(btnLeftTransRight,
          {this, [this] { Mirror([](IVec2 at, int last) { return IVec2(last - at.x, at.y); }); }});
  OnClick(btnUpTransDown,
          {this, [this] { Mirror([](IVec2 at, int last) { return IVec2(at.x, last - at.y); }); }});
}

void UIPlumberEditorFrame::BindFileActions() {
  // Each of these gives the message line, and may have loaded another board.
  const auto bind = [&](tk::Widget* button, auto action) {
    OnClick(button, {this, [this, action] {
                       txtTip->SetText(std::string(action()));
                       ShowBoard();
                     }});
  };
  bind(btnLoadMap, [this] { return _tool.LoadLevel() ? "" : NO_SUCH_LEVEL; });
  bind(btnSaveLevel, [this] { return SaveMessage(_editorModel.CreateLevelData()); });
  bind(btnCreateStepData, [this] { return SaveMessage(_tool.CreateAnswerStepData()); });
  bind(btnReCreateAll, [this] { return SaveMessage(_tool.ReCreateLevelInfo()); });

  OnClick(btnInitAnswer, {this, [this] {
                            Retest();
                            txtAnsewers->SetText(_editorModel.CreateAnswerData());
                            _tool.LoadAnswer();
                            RefreshMapInfo();
                          }});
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
  const int steps = _tool.AnswerStep();
  txtStep->SetText(std::to_string(steps));
  txtInfo->SetText(_tool.CountPipes().Summary(steps, "\n"));
}

void UIPlumberEditorFrame::SelectBrush(int brush) {
  const auto [type, count] = BRUSHES[brush];
  _editorModel.ClearSelectedPipeColor(type);
  SelectPipe(type, count);
}

void UIPlumberEditorFrame::SelectPipe(PipeType type, int count) {
  txtTip->SetText(_editorModel.SelectPipe(type, count));
  _editorModel.isClearMode = false;
  ShowSettings();
}

void UIPlumberEditorFrame::OnLevelEntered() {
  const auto level = ParseNumber<int>(txtLevel->Text());
  if (level && *level >= 1 && *level <= MAX_LEVEL) {
    _editorModel.levelNum = *level;
  } else {
    txtTip->SetText(fmt::format("关卡号必须是1到{}的整数", MAX_LEVEL));
  }
  ShowSettings();
}

void UIPlumberEditorFrame::OnTestClick() {
  _editorModel.ClearAnswer();
  txtTip->SetText(_editorModel.UpdateMapAndTest());
}

void UIPlumberEditorFrame::Retest() {
  _editorModel.ClearAnswer();
  txtTip->SetText(_editorModel.TestResult());
}

void UIPlumberEditorFrame::Mirror(IVec2 (*image)(IVec2 cell, int last)) {
  const int side = _editorModel.mapLength;
  for (int cell = 0; cell < side * side; ++cell) {
    const IVec2 to = image({cell % side, cell / side}, side - 1);
    if (const int other = to.y * side + to.x; other > cell) _tool.SwapPipeModelIndex(cell, other);
  }
  ShowBoard();
  OnTestClick();
}

engine::Routine UIPlumberEditorFrame::OnAnswerBatch() {
  _editorModel.ClearMapInfo();
  ShowBoard();
  const auto names = EditorFiles::List(std::string(PlumberSaveTool::FOLDER) + "temp");
  for (const std::filesystem::path file : names) {
    if (file.extension() != ".json") continue;
    txtAnsewers->SetText(file.string() + ": " + _tool.AnswerLevelNamed(file.stem().string()));
    ShowBoard();
    co_await engine::NextFrame();
  }
}

}  // namespace cabinet::UI::Plumber
