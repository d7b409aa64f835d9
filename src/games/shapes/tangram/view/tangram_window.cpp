/*
 * Runs a tangram level on screen by turning touches and button clicks into changes of the shared
 * model, which the board and the tray then show. A touch selects a piece and lifts it, each move
 * works out anew where it would land, and the release either places it there or sends it back to
 * the tray. The model's selectIndex is -1 while no piece is held, and the touch handlers use it to
 * ignore events that no longer concern them. InitView must run before InitControl, which already
 * uses the tray.
 */
#include "games/shapes/tangram/view/tangram_window.h"

#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Tangram/UIBottomAreaFrame.h"
#include "UI/Tangram/UINotPlacedPosFrame.h"
#include "UI/Tangram/UITangramFrame.h"
#include "games/shapes/tangram/rules/tangram_model_proxy.h"
#include "games/shapes/tangram/view/tangram_board.h"
#include "games/shapes/tray/piece_tray.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/host/screen.h"
#include "progress/game_play_monitor.h"
#include "progress/game_slt_info.h"

namespace cabinet::tangram {
namespace {

using UI::Tangram::UITangramFrame;

constexpr float FINISH_DELAY = 1.25f;

}  // namespace

TangramWindow::TangramWindow()
    : _modelTangram(TangramModel::inst()), _proxyTangramModel(TangramModelProxy::inst()) {}

TangramWindow::~TangramWindow() = default;

void TangramWindow::OnInit() {
  GameWindow::OnInit();
  Skin<UITangramFrame>()->frmBottom->btnHome->onClick.Add({this, &TangramWindow::OnHomeClick});
  // Without level data no board or tray is built, and only the home button, hooked up above,
  // responds.
  if (!_modelTangram.levelData) return;
  // The model is shared and not owned by the window, so it may still hold the selection and guide
  // of an earlier game.
  _modelTangram.selectIndex = -1;
  _modelTangram.currGuideIndex = 0;
  InitView();
  InitControl();
  GamePlayMonitor::GameStart();
  host::Screen::inst().antiAliasing = 2;
}

void TangramWindow::OnDispose() {
  GameWindow::OnDispose();
  // The setting belongs to the whole screen and not to this window, so it goes back to 0 even if
  // OnInit stopped early.
  host::Screen::inst().antiAliasing = 0;
}

void TangramWindow::InitView() {
  auto& frmPlay = *Skin<UITangramFrame>()->frmPlay;
  const TangramLook look = TangramLook::Of(GameSltInfo::inst().name);
  const int count = _modelTangram.levelData->PieceCount();

  // The board comes first, because the tray is built from its piece widgets.
  _board = std::make_unique<TangramBoard>(frmPlay, *_modelTangram.levelData, look);
  frmPlay.frmNotPlacedPos->ctrlShapeCount->SetPage(look.hasShapesTray ? "Shapes"
                                                                      : std::to_string(count));
  _tray =
      std::make_unique<tray::PieceTray>(*frmPlay.frmNotPlacedPos, *frmPlay.frmShapesLayer,
                                        _board->Pieces(), look.notPlacedSize, look.OneRowLimit());
  // The tray's constructor arranges only the slots. This brings the pieces themselves there,
  // without a tween.
  for (int piece = 0; piece < count; ++piece) SetShapeUnplaced(piece, false);
  _board->RefreshGuideTransition(_modelTangram.currGuideIndex);
}

void TangramWindow::InitControl() {
  _tray->Listen({.isPlaced = {this, [this](int piece) { return _modelTangram.IsPlaced(piece); }},
                 .onTouchBegin = {this, &TangramWindow::OnShapeFrameTouchBegin},
                 .onTouchMove = {this, &TangramWindow::OnShapeFrameTouchMove},
                 .onTouchEnd = {this, &TangramWindow::OnShapeFrameTouchEnd}});
  auto& frmBottom = *Skin<UITangramFrame>()->frmBottom;
  frmBottom.btnReset->onClick.Add({this, &TangramWindow::OnResetClick});
  frmBottom.comAdTips->calleeInvokeTip = {this, &TangramWindow::OnTipHandle};
}

tk::Widget& TangramWindow::ShapeFrame(int piece) const { return *_board->Pieces()[piece]; }

// Reverses the path of a touch: the board position becomes pixels, FingerFor adds the distance
// from a held piece's corner to the finger, and the result goes from frmPlay's units to the
// stage's.
Vec2 TangramWindow::FingerOnStage(int piece, geo::Point position) const {
  const Vec2 finger = _tray->FingerFor(piece, _board->ToPixels(position));
  return Skin<UITangramFrame>()->frmPlay->LocalToGlobal(finger);
}

void TangramWindow::OnShapeFrameTouchBegin(int piece, Vec2 finger) {
  if (!_proxyTangramModel.CanSelect(piece)) return;
  _modelTangram.selectIndex = piece;
  _tray->Lift(piece, finger, SHAPE_TWEEN_TIME);
  RefreshSelectShape(finger);
}

void TangramWindow::OnShapeFrameTouchMove(Vec2 finger) {
  // The tray passes moves on unfiltered and without a piece number, so this drops those of a touch
  // that selected nothing or whose piece a tip has since placed.
  if (_modelTangram.selectIndex < 0) return;
  _tray->Carry(_modelTangram.selectIndex, finger);
  RefreshSelectShape(finger);
}

void TangramWindow::RefreshSelectShape(Vec2 finger) {
  const int piece = _modelTangram.selectIndex;
  // Uses the corner that the finger implies and not the widget's current one, since the lifting
  // tween may still be under way.
  const geo::Point target = _board->ToGrid(_tray->HeldCorner(piece, finger));
  _targetPos = _proxyTangramModel.FindLanding(target, _board->SizeOf(piece));
  _targetPos ? _board->ShowPreview(piece, *_targetPos) : _board->HidePreview();
}

void TangramWindow::OnShapeFrameTouchEnd(int piece) {
  // Once a tip has placed the held piece, selectIndex is -1, and letting go must not move the
  // piece again.
  if (piece != _modelTangram.selectIndex) return;
  // A tip may have taken the place since the piece last moved.
  const geo::Polygon& polygon = _modelTangram.levelData->lstPolygon[piece];
  const auto position = std::exchange(_targetPos, std::nullopt);
  const bool fits = position && _proxyTangramModel.CanPlaceShape(polygon.Translated(*position));
  EmptyHand();
  if (fits) {
    _proxyTangramModel.Place(piece, *position);
    PlaceShape(piece, *position);
  } else {
    // Lifting only set selectIndex, so a piece that came from the board is taken out of the model
    // here.
    _proxyTangramModel.Unplace(piece);
    SetShapeUnplaced(piece, true);
    RouletteModel::inst().AddTry();
  }
}

void TangramWindow::EmptyHand() {
  _modelTangram.selectIndex = -1;
  _board->HidePreview();
}

void TangramWindow::SetShapeUnplaced(int piece, bool showTween) {
  _tray->TakeBack(piece, showTween ? SHAPE_TWEEN_TIME : 0);
}

void TangramWindow::PlaceShape(int piece, geo::Point position) {
  // Rounds to whole pixels, with halves going to the even neighbour: 2.5 becomes 2 and 3.5 becomes
  // 4.
  _tray->PutDown(piece, glm::roundEven(_board->ToPixels(position)));
  SoundTool::inst().PlaySoundEffect("Sound/Tangram/placeShape");
  _board->RefreshGuideTransition(_modelTangram.currGuideIndex);
  // This asks the model, so the caller must have recorded the move there first. A tip comes this
  // way too and can end the game.
  if (_proxyTangramModel.IsGameFinish()) GameFinishHandle();
}

void TangramWindow::GameFinishHandle() {
  // With touches off, no piece can be moved between the finish and the end of the game.
  ContentPane()->SetTouchable(false);
  SoundTool::inst().PlaySoundEffect("Sound/Tangram/finish");
  _board->ShowFinishEffect();
  GamePlayMonitor::CompleteGame(FINISH_DELAY);
}

bool TangramWindow::OnTipHandle() {
  const auto tip = _proxyTangramModel.TipHandle();
  // No widget has changed at this point, so false means that the screen is as it was.
  if (!tip) return false;
  // The tip may concern the very piece that is held. Emptying the hand makes the rest of that
  // touch do nothing.
  if (tip->piece == _modelTangram.selectIndex) EmptyHand();
  for (int piece : tip->displaced) {
    // A displaced piece that is still held stays with the finger, and its release decides where it
    // goes.
    if (piece != _modelTangram.selectIndex) SetShapeUnplaced(piece, false);
  }
  PlaceShape(tip->piece, _modelTangram.levelData->lstStandardPos[tip->piece]);
  return true;
}

void TangramWindow::OnResetClick() {
  for (int piece : _proxyTangramModel.ResetHandle()) SetShapeUnplaced(piece, false);
  // SetShapeUnplaced, unlike PlaceShape, leaves the guide alone, so one refresh follows the loop.
  _board->RefreshGuideTransition(_modelTangram.currGuideIndex);
  ReportReset();
  RouletteModel::inst().AddTry();
}

}  // namespace cabinet::tangram
