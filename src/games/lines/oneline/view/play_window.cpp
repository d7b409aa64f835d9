/*
 * Runs the play screen from loading a level to its completion. `OnInit` prepares the guides and
 * effects, then `ShowPath` parses the level, builds the stroke and the board, and only then binds
 * the input. Touches become calls on the stroke, whose events come back as the stuck guide and the
 * finish. `_isTouch` gates the moves, so one without a touch begun on the board does nothing. Once
 * the level is complete, the touch, undo, reset and home handlers are taken off again.
 */
#include "games/lines/oneline/view/play_window.h"

#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Common/UIStuckHint.h"
#include "UI/Common/UITopAreaFrame.h"
#include "UI/OneLine/UIBottomAreaFrame.h"
#include "UI/OneLine/UIPlayFrame.h"
#include "core/message.h"
#include "games/lines/finish_delay.h"
#include "games/lines/line_widgets.h"
#include "games/lines/oneline/view/hit_effect.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/toolkit/object_view.h"
#include "platform/toolkit/stage.h"
#include "progress/game_level_data_tool.h"
#include "progress/game_play_monitor.h"
#include "progress/prefs_def.h"

namespace cabinet::oneline {

using lines::Enclosing;
using UI::OneLine::UIBottomAreaFrame;

// `_stuckGuide` and `_needFingleGuide` must be set before `ShowPath`, which ties the first to the
// stroke's `onStuck` and passes the second to the stroke.
void PlayWindow::OnInit() {
  GameWindow::OnInit();
  _frmPlay = Skin<UI::OneLine::UIPlayFrame>();
  _stuckGuide.emplace(PrefsDef::SHOW_ONE_LINE_FAIL_GUIDE, *_frmPlay->frmGuide2,
                      *_frmPlay->tResetGuide, *_frmPlay->tTipFGuide);
  InitGuildTip();
  OneLineAsset::inst().LoadAllAsset();
  GamePlayMonitor::GameStart();
  if (const auto text = GameLevelDataTool::ReadLevelText()) ShowPath(*text);
  // Without a text, or with one that fails to parse, there is no board at this point.
  if (!_board) LeaveUnplayableLevel();
}

void PlayWindow::OnShown() {
  GameWindow::OnShown();
  Message::Send(MsgType::GAME_START);
}

void PlayWindow::OnDispose() {
  SoundTool::inst().StopBGM();
  // The model is a singleton and outlives the window, so the window's listeners must come off it.
  _oneLineModel.RemoveListeners(this);
  OneLineAsset::inst().ReleaseAllAsset();
  GameWindow::OnDispose();
}

// On a parse failure it returns before anything is built or bound, so the input handlers can use
// `_stroke` and `_board` without a check.
void PlayWindow::ShowPath(const std::string& levelText) {
  PathData path;
  if (!path.ParseFromJson(levelText)) return;
  _oneLineModel.InitStageData(std::move(path));

  _stroke.emplace(_oneLineModel, _needFingleGuide);
  _board.emplace(*_frmPlay->frmPlayArea, _oneLineModel.pathData, *_stroke);
  _stroke->onStuck.Add({this, [this] { _stuckGuide->Show(); }});
  _stroke->onComplete.Add({this, &PlayWindow::OnComplete});
  InitPlayControl();
  CheckFingleGuide();
}

void PlayWindow::InitPlayControl() {
  UIBottomAreaFrame& bottom = *_frmPlay->frmBottomArea;
  bottom.btnUndo->onClick.Add({this, &PlayWindow::OnUndoClick});
  bottom.btnReset->onClick.Add({this, &PlayWindow::OnResetClick});
  bottom.btnHome->onClick.Add({this, &PlayWindow::OnHomeClick});
  bottom.comAdTips->onClick.Add({this, &PlayWindow::OnTipBtnClick});
  bottom.comAdTips->calleeInvokeTip = {this, &PlayWindow::OnTipClick};

  _frmPlay->onTouchBegin.Add({this, &PlayWindow::OnTouchBegin});
  _frmPlay->onTouchMove.Add({this, &PlayWindow::OnTouchMove});
  _frmPlay->onTouchEnd.Add({this, &PlayWindow::OnTouchEnd});
  _oneLineModel.AddListener(OneLineEvent::TIP_COUNT_UPDATE, {this, &PlayWindow::OnTipCountUpdate});
  Message::AddListener(MsgType::OL_POINT_MAX_TIP_UPDATE, {this, &PlayWindow::OnPointMaxTipUpdate});
}

void PlayWindow::ReleaseInputControl() {
  UIBottomAreaFrame& bottom = *_frmPlay->frmBottomArea;
  for (auto* event : {&bottom.btnUndo->onClick, &bottom.btnReset->onClick, &bottom.btnHome->onClick,
                      &_frmPlay->onTouchBegin, &_frmPlay->onTouchMove, &_frmPlay->onTouchEnd}) {
    event->RemoveOwner(this);
  }
  // The touch-end handler has just been removed, so the flag is cleared here.
  _isTouch = false;
}

void PlayWindow::OnComplete() {
  ReleaseInputControl();
  if (const auto& sparks = OneLineAsset::inst().finishAsset) {
    _frmPlay->graphFinishEffectHolder->AddChild(New<tk::ObjectView>(sparks->Instantiate()));
  }
  GamePlayMonitor::CompleteGame(lines::FINISH_DELAY);
}

void PlayWindow::OnTouchBegin(const tk::TouchEvent& touch) {
  // Presses on the two bars belong to their buttons and must not draw.
  if (Enclosing<UI::Common::UITopAreaFrame>(touch.target) ||
      Enclosing<UIBottomAreaFrame>(touch.target)) {
    return;
  }
  _isTouch = true;
  // A stroke already under way is picked up from any place on the board, while a new one begins
  // only on a point. The flag is set before this, as `OnTouchMove` returns without it.
  if (_stroke->Current()) {
    OnTouchMove(touch);
  } else if (const auto* point = Enclosing<Board::Point>(touch.target)) {
    _stroke->Begin(point->ptIndex());
  }
}

void PlayWindow::OnTouchMove(const tk::TouchEvent& touch) {
  if (!_isTouch) return;
  const Vec2 finger = _frmPlay->frmPlayArea->GlobalToLocal(touch.position);
  _stroke->SweepTo(finger);
  if (const auto* point = Enclosing<Board::Point>(tk::Stage::inst().HitTest(touch.position))) {
    _stroke->TryPassPoint(point->ptIndex());
  }
  // `OnComplete` removes the touch-end handler that clears the moving line, so a line drawn after
  // completion would stay.
  if (!_stroke->CheckIsComplete()) _board->UpdateMovingLine(finger);
}

void PlayWindow::OnTouchEnd() {
  _isTouch = false;
  _board->UpdateMovingLine(std::nullopt);
  _stroke->Lift();
}

void PlayWindow::OnUndoClick() {
  _stuckGuide->Hide();
  _stroke->UndoHandle();
  GamePlayMonitor::UndoOnce();
  AddRouletteTryCount();
}

void PlayWindow::OnResetClick() {
  _stroke->Reset();
  _stuckGuide->Hide();
  // The count is updated before `AddRouletteTryCount` compares it with the same limit.
  _stuckGuide->CountUpTo(StuckGuide::RESET_GUIDE_COUNT);
  ReportReset();
  AddRouletteTryCount();
}

void PlayWindow::AddRouletteTryCount() {
  if (_stuckGuide->Count() >= StuckGuide::RESET_GUIDE_COUNT) RouletteModel::inst().AddTry();
}

}  // namespace cabinet::oneline
