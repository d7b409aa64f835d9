/*
 * Runs one level from the first touch to the finish. It copies the level from FlowModel into
 * FlowLinks, has FlowBoard build the cells, and keeps touch off until that is done. The board
 * turns touches into cells, the links turn cells into paths, and the board draws the result. A
 * finished gesture, a reset and a tip all go through OnPathsSettled, which redraws, moves the
 * guide on and looks for a win.
 */
#include "games/pipes/flow/view/flow_window.h"

#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Common/UICommonGuideFrame.h"
#include "UI/Flow/UIBottomAreaFrame.h"
#include "UI/Flow/UIFlowFrame.h"
#include "UI/Flow/UIFlowPlayFrame.h"
#include "core/game_path.h"
#include "games/pipes/flow/rules/flow_define.h"
#include "games/pipes/flow/rules/flow_model.h"
#include "lobby/roulette/roulette_model.h"
#include "progress/game_play_monitor.h"

namespace cabinet::flow {
namespace {

constexpr std::string_view SOUND_FINISH = "Tangram/finish";
constexpr float FINISH_DELAY = 1.25f;

constexpr Vec2 GUIDE_OFFSET{-20, -25};
constexpr float GUIDE_HOLD = 0.5f;
constexpr float GUIDE_SECONDS_PER_CELL = 0.15f;

void PlaySound(std::string_view name) {
  SoundTool::inst().PlaySoundEffect(GamePath::SOUND + std::string(name));
}

}  // namespace

Vec2 FlowWindow::CellOnStage(int cell) const {
  return _frmFlow->frmPlay->LocalToGlobal(_board->CellCenter(cell));
}

void FlowWindow::OnInit() {
  GameWindow::OnInit();
  const FlowLevelData& level = FlowModel::inst().levelData;
  // Without answers neither the links nor the board is made, which is why OnDispose tests _board.
  if (level.lstAnswer.empty()) return;
  _links.emplace(level);
  _frmFlow = Skin<UI::Flow::UIFlowFrame>();
  _frmFlow->SetTouchable(false);
  _board.emplace(*_frmFlow->frmPlay, *_links, Layout(level));
  _board->CreateAllGrid({this, &FlowWindow::OnBoardBuilt});
  InitControl();
  GamePlayMonitor::GameStart();
}

void FlowWindow::OnDispose() {
  // The frames go back to the pool before the base class disposes of the window.
  if (_board) _board->Dispose();
  GameWindow::OnDispose();
}

void FlowWindow::InitControl() {
  _links->onUndo.Add([] { RouletteModel::inst().AddTry(); });
  _links->onCutOtherLine.Add([] { PlaySound(FlowDefine::SOUND_CUT_OTHER_LINE); });

  auto* frmPlay = _frmFlow->frmPlay;
  frmPlay->onTouchBegin.Add({this, &FlowWindow::OnPlayFrameTouchBegin});
  frmPlay->onTouchMove.Add({this, &FlowWindow::OnPlayFrameTouchMove});
  frmPlay->onTouchEnd.Add({this, &FlowWindow::OnPlayFrameTouchEnd});

  auto* frmBottom = _frmFlow->frmBottom;
  frmBottom->btnHome->onClick.Add({this, &FlowWindow::OnHomeClick});
  frmBottom->btnReset->onClick.Add({this, &FlowWindow::OnResetClick});
  frmBottom->comAdTips->calleeInvokeTip = {this, &FlowWindow::OnTipHandle};
}

void FlowWindow::OnBoardBuilt() {
  _frmFlow->SetTouchable(true);
  CheckGuide();
}

void FlowWindow::OnPlayFrameTouchBegin(const tk::TouchEvent& touch) {
  const Vec2 point = _frmFlow->frmPlay->GlobalToLocal(touch.position);
  // When no colour is taken up the selection stays empty, and the moves and the end of this touch
  // are ignored.
  if (!_links->StartLink(_board->GetSelectGridIndex(point))) return;
  _board->RefreshAllLine();
  _board->RefreshAllLineBg();
  _board->ShowSelect(point);
  _board->ShowTouchBeginEffect();
}

void FlowWindow::OnPlayFrameTouchMove(const tk::TouchEvent& touch) {
  if (_links->SelectedColor() == NO_COLOR) return;
  const Vec2 point = _frmFlow->frmPlay->GlobalToLocal(touch.position);
  // The tints are left alone while the finger moves, since they cover whole paths, which only
  // EndLink trims.
  if (_links->OnLink(_board->GetSelectGridIndex(point))) _board->RefreshAllLine();
  _board->ShowSelect(point);
}

void FlowWindow::OnPlayFrameTouchEnd() {
  // Read before EndLink, which clears the selection. If a tip has already ended the gesture, the
  // real touch end finds no colour here and returns.
  const int color = _links->SelectedColor();
  if (color == NO_COLOR) return;
  _links->EndLink();
  if (_links->IsLinkComplete(color)) PlaySound(FlowDefine::SOUND_LINK_COMPLETE);
  OnPathsSettled();
  _board->ShowTouchEndEffect(color);
}

void FlowWindow::OnResetClick() {
  _links->ResetHandle();
  OnPathsSettled();
  _frmFlow->frmPlay->tReset->Play();
  RouletteModel::inst().AddTry();
  ReportReset();
}

bool FlowWindow::OnTipHandle() {
  // A free tip comes by itself, and so at any moment.
  if (!_frmFlow->IsTouchable()) return false;
  // A gesture in progress must be closed first, because TipHandle starts one of its own and there
  // is just one selection.
  OnPlayFrameTouchEnd();
  const auto color = _links->TipHandle();
  if (!color) return false;
  _board->ShowTipMarks(*color);
  OnPathsSettled();
  return true;
}

void FlowWindow::OnPathsSettled() {
  _board->RefreshAllLine();
  _board->RefreshAllLineBg();
  CheckGuide();
  CheckComplete();
}

void FlowWindow::CheckGuide() {
  const FlowLevelData& level = _links->Level();
  if (level.mode != FlowDefine::GUIDE_MODE || level.level != FlowDefine::GUIDE_LEVEL) return;
  if (!_frmGuide) {
    _frmGuide = _frmFlow->frmPlay->AddChild(UI::Common::UICommonGuideFrame::CreateInstance());
  }
  const int color = _links->GetNotLinkCompleteColor();
  if (color == NO_COLOR) return _frmGuide->Dismiss();

  std::vector<Vec2> places;
  for (int cell : _links->Answer(color).lstGridIndex) {
    places.push_back(_board->CellCenter(cell) + GUIDE_OFFSET);
  }
  // Five cells make four steps, so the move lasts 4 × 0.15 = 0.6 seconds.
  _frmGuide->Demonstrate({.path = UI::Common::UICommonGuideFrame::Through(places),
                          .move = static_cast<float>(places.size() - 1) * GUIDE_SECONDS_PER_CELL,
                          .lifts = true,
                          .hold = GUIDE_HOLD});
}

void FlowWindow::CheckComplete() {
  // IsSolved adds up whole path lengths, so a cut that is not yet final would count cells twice;
  // hence the check follows EndLink.
  if (!_links->IsSolved()) return;
  // This also makes OnTipHandle refuse, so no tip can arrive after the win.
  _frmFlow->SetTouchable(false);
  _board->ShowCompleteEffect();
  PlaySound(SOUND_FINISH);
  GamePlayMonitor::CompleteGame(FINISH_DELAY);
}

}  // namespace cabinet::flow
