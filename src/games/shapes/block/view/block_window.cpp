/*
 * Runs the play screen by passing touches, tips and resets to the rules, and then showing the
 * result through the board and the tray. The board owns the list of shape frames, and the tray
 * moves those same frames between their slots, the finger and the board. A drag goes from
 * selecting a shape, through repeated searches for a landing position, to placing it or sending it
 * back. The model is changed before the view, because showing a placement also asks the model
 * whether the game is finished. On a guide level, the landing preview and a hand demonstrate the
 * answer one shape at a time.
 */
#include "games/shapes/block/view/block_window.h"

#include "UI/Block/UIBlockFrame.h"
#include "UI/Block/UIBottomAreaFrame.h"
#include "UI/Block/UINotPlacedPosFrame.h"
#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Common/UICommonGuideFrame.h"
#include "UI/Common/UIFinishEffectFrame.h"
#include "ads/ad_labor.h"
#include "core/time_manager.h"
#include "games/shapes/block/rules/block_define.h"
#include "games/shapes/block/rules/block_model_proxy.h"
#include "games/shapes/block/view/block_board.h"
#include "games/shapes/tray/piece_tray.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/base/log.h"
#include "platform/toolkit/graph.h"
#include "progress/game_play_monitor.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet::block {
namespace {

using namespace BlockDefine;
using UI::Block::UIBlockFrame;

constexpr float FINISH_DELAY = 1.25f;
constexpr float SILHOUETTE_DEPTH = 10;
/// From a shape's middle to the corner of the hand that points at it.
constexpr Vec2 HAND_OFFSET{-20, -25};
constexpr float HAND_SPEED = 1000, HAND_PAUSE = 0.5f, BLINK_SECONDS = 1;

void PlaySound(const char* name) {
  SoundTool::inst().PlaySoundEffect(std::string("Sound/") + name);
}

}  // namespace

BlockWindow::BlockWindow()
    : _modelBlock(BlockModel::inst()), _proxyBlockModel(BlockModelProxy::inst()) {}

BlockWindow::~BlockWindow() = default;

void BlockWindow::OnInit() {
  GameWindow::OnInit();
  // The home button is connected before the early returns, so it responds even if the level has no
  // shapes or no board could be made.
  Skin<UIBlockFrame>()->frmBottom->btnHome->onClick.Add({this, &BlockWindow::OnHomeClick});
  if (_modelBlock.levelData.lstShape.empty()) return;
  _board = CreateBoard();
  if (!_board) return LeaveUnplayableLevel();
  InitView();
  InitControl();
  GamePlayMonitor::GameStart();
  CheckGuide();
}

void BlockWindow::InitView() {
  auto& frmPlay = *Skin<UIBlockFrame>()->frmPlay;
  const int count = _modelBlock.levelData.ShapeCount();
  frmPlay.frmNotPlacedPos->ctrlShapeCount->SetPage(std::to_string(count));
  // The tray works on the frames that the board has already made, so the board must exist by now.
  _tray = std::make_unique<tray::PieceTray>(*frmPlay.frmNotPlacedPos, *frmPlay.frmShapesLayer,
                                            _board->Shapes(), TrayScale(count),
                                            ONE_LINE_MAX_SHAPE_COUNT);
  for (int shape = 0; shape < count; ++shape) {
    _tray->Underlay(shape, _board->CreateSilhouette(shape), SILHOUETTE_DEPTH);
    // Each shape starts in its slot with no tween. The touch range is turned on here as well.
    SetShapeUnplace(shape, false);
  }
}

void BlockWindow::InitControl() {
  _tray->Listen({.isPlaced = {this, [this](int shape) { return _modelBlock.IsPlaced(shape); }},
                 .onTouchBegin = {this, &BlockWindow::OnShapeTouchBegin},
                 .onTouchMove = {this, &BlockWindow::OnShapeTouchMove},
                 .onTouchEnd = {this, &BlockWindow::OnShapeTouchEnd}});
  auto& frmBottom = *Skin<UIBlockFrame>()->frmBottom;
  frmBottom.btnReset->onClick.Add({this, &BlockWindow::OnResetClick});
  frmBottom.comAdTips->calleeInvokeTip = {this, &BlockWindow::OnTipHandle};
}

tk::Widget& BlockWindow::ShapeFrame(int shape) const { return _board->Shape(shape); }

// The tray answers in the play frame's coordinates, which are then converted to the stage's.
Vec2 BlockWindow::FingerOnStage(int shape, IVec2 position) const {
  const Vec2 finger = _tray->FingerFor(shape, _board->GridPosToFramePos(position));
  return Skin<UIBlockFrame>()->frmPlay->LocalToGlobal(finger);
}

void BlockWindow::OnShapeTouchBegin(int shape, Vec2 finger) {
  // While the guide runs, only the shape it is demonstrating can be picked up. A refused shape
  // never becomes the selected one, so its later move and end events are ignored too.
  if (_proxyBlockModel.IsGuideLevel() && shape != _currGuideIndex) return;
  SelectShape(shape, finger);
  RefreshTargetPos();
}

void BlockWindow::SelectShape(int shape, Vec2 finger) {
  _modelBlock.selectShapeIndex = shape;
  // The shape leaves the model as soon as it is lifted, so until it is put down it counts as one
  // that is not on the board.
  _proxyBlockModel.Unplace(shape);
  _tray->Lift(shape, finger, SHAPE_TWEEN_TIME);
}

void BlockWindow::OnShapeTouchMove(Vec2 finger) {
  // Nothing is held after a refused touch, or once a tip has placed the shape that was in the
  // hand.
  if (_modelBlock.selectShapeIndex < 0) return;
  _tray->Carry(_modelBlock.selectShapeIndex, finger);
  RefreshTargetPos();
}

void BlockWindow::RefreshTargetPos() {
  const int shape = _modelBlock.selectShapeIndex;
  // A shape that is only tapped has not moved yet, and so stays where it was.
  const Vec2 corner = _board->Shape(shape).Position();
  _targetPos.reset();
  // Only a shape whose top edge is above the tray area can land. Lower down there is no target,
  // and letting go sends it back.
  if (corner.y < Skin<UIBlockFrame>()->frmPlay->frmNotPlacedPos->Y()) {
    _targetPos = _proxyBlockModel.GetNearestCanPlacePos(_board->FramePosToGridPos(corner), shape);
  }
  // On a guide level the preview belongs to CheckGuide, which keeps it on the answer, so dragging
  // must neither move nor hide it.
  if (_proxyBlockModel.IsGuideLevel()) return;
  _targetPos ? _board->ShowPreview(shape, *_targetPos) : _board->Preview().SetVisible(false);
}

void BlockWindow::OnShapeTouchEnd(int shape) {
  // The selection no longer matches if the touch was refused or a tip has taken the shape out of
  // the hand.
  if (shape != _modelBlock.selectShapeIndex) return;
  EmptyHand();
  // A tip may have taken the place since the shape last moved.
  const auto position = std::exchange(_targetPos, std::nullopt);
  if (position && _proxyBlockModel.CanPlaceShape(position->x, position->y, shape)) {
    _proxyBlockModel.Place(shape, *position);
    PlaceShape(shape, *position);
  } else {
    SetShapeUnplace(shape, true);
    RouletteModel::inst().AddTry();
  }
  // The guide waits for the length of the tween, which gives a shape on its way back time to reach
  // its slot before the hand points there.
  TimeManager::Add(SHAPE_TWEEN_TIME, {this, &BlockWindow::CheckGuide}, false, this);
}

void BlockWindow::EmptyHand() {
  _modelBlock.selectShapeIndex = -1;
  if (!_proxyBlockModel.IsGuideLevel()) _board->Preview().SetVisible(false);
}

void BlockWindow::SetShapeUnplace(int shape, bool showTweener) {
  _tray->TakeBack(shape, showTweener ? SHAPE_TWEEN_TIME : 0);
  // The wider touch range helps in picking a shape out of the tray. PlaceShape hides it, since on
  // the board it would catch touches meant for neighbouring shapes.
  _board->Shape(shape).imgTouchRange->SetVisible(true);
}

// The model must already hold the placement, or the check for a finished game would miss the last
// shape.
void BlockWindow::PlaceShape(int shape, IVec2 position) {
  _tray->PutDown(shape, _board->GridPosToFramePos(position));
  _board->Shape(shape).imgTouchRange->SetVisible(false);
  PlaySound(SOUND_PLACE_SHAPE);
  if (_proxyBlockModel.IsGameFinish()) GameFinishHandle();
}

void BlockWindow::GameFinishHandle() {
  // Touches are cut off first, so that the finished board cannot be changed during the closing
  // effect.
  ContentPane()->SetTouchable(false);
  PlaySound(SOUND_FINISH);
  auto& frmPlay = *Skin<UIBlockFrame>()->frmPlay;
  frmPlay.frmFinish->SweepOver(frmPlay.frmShapesLayer);
  GamePlayMonitor::CompleteGame(FINISH_DELAY);
}

bool BlockWindow::OnTipHandle() {
  const auto tip = _proxyBlockModel.TipHandle();
  // False tells the caller that there was no shape left to place.
  if (!tip) return false;
  // The tip may place the very shape that the player is holding. Emptying the hand makes the rest
  // of that touch do nothing.
  if (tip->shape == _modelBlock.selectShapeIndex) EmptyHand();
  // The model has already removed these shapes, so their frames go back to the tray before the
  // tip's shape is shown in their place.
  for (int shape : tip->displaced) SetShapeUnplace(shape, false);
  _board->MarkAsTip(tip->shape);
  PlaceShape(tip->shape, _proxyBlockModel.TipPos(tip->shape));
  CheckGuide();
  return true;
}

void BlockWindow::OnResetClick() {
  for (int shape : _proxyBlockModel.ResetHandle()) SetShapeUnplace(shape, false);
  CheckGuide();
  ReportReset();
  RouletteModel::inst().AddTry();
}

void BlockWindow::OnHomeClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
  AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_GAME_EXIT, false);
}

// Called at the start and after every change to the board. It does nothing outside guide levels,
// and when no shape is left it hides both the preview and the hand.
void BlockWindow::CheckGuide() {
  if (!_proxyBlockModel.IsGuideLevel()) return;
  auto& hand = *Skin<UIBlockFrame>()->frmPlay->frmGuide;
  tk::Widget& preview = _board->Preview();
  _currGuideIndex = _proxyBlockModel.GetUnplaceShapeIndex();
  if (_currGuideIndex < 0) {
    preview.SetVisible(false);
    return hand.Dismiss();
  }

  // The preview must be in place before its box is read as the end of the hand's path.
  _board->ShowPreview(_currGuideIndex, _proxyBlockModel.TipPos(_currGuideIndex));
  const Vec2 from = _tray->SlotPoint(_currGuideIndex), to = preview.Box().Center();
  hand.Demonstrate({.path = hand.Straight(from + HAND_OFFSET, to + HAND_OFFSET),
                    .before = HAND_PAUSE,
                    .move = glm::distance(from, to) / HAND_SPEED,
                    .after = HAND_PAUSE,
                    .lifts = true,
                    .hold = HAND_PAUSE});
  // The endless fade is started once and goes on as the preview moves from shape to shape.
  // Starting it again would set a second tween on the same alpha.
  if (_seqGuideFlashing) return;
  preview.SetAlpha(0);
  _seqGuideFlashing = preview.TweenFade(1, BLINK_SECONDS)
                          ->SetEase(Ease::LINEAR)
                          ->SetLoops(Tween::FOREVER, LoopType::YOYO);
}

std::unique_ptr<BlockBoard> BlockRectWindow::CreateBoard() {
  return std::make_unique<BlockBoard>(*Skin<UIBlockFrame>()->frmPlay, _modelBlock.levelData);
}

std::unique_ptr<BlockBoard> BlockHexesWindow::CreateBoard() {
  Log::Error("@BlockHexesWindow hexagonal boards are not implemented");
  // A null board makes OnInit leave the level before the tray or the controls are set up.
  return nullptr;
}

}  // namespace cabinet::block
