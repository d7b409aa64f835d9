/*
 * Builds the board from the model and turns drags into moves. OnShown lays out the board, adds a
 * view for each block and connects the buttons. A drag then runs from its start through its moves
 * to its end, and OnTweenComplete follows the snap, moves the hint on and refreshes the buttons.
 * When the marked block is dragged towards the exit with its way clear, DoComplete takes over and
 * sends it off the board.
 */
#include "games/shapes/escape/view/escape_window.h"

#include "UI/Escape/UIEscapeDoor.h"
#include "UI/Escape/UIEscapeFrame.h"
#include "UI/Escape/UIEscaper.h"
#include "ads/ad_labor.h"
#include "core/global_data.h"
#include "games/shapes/escape/view/board_geometry.h"
#include "games/shapes/escape/view/escape_solver.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/host/screen.h"
#include "progress/game_play_monitor.h"

namespace cabinet::escape {
namespace {

constexpr int PLAY_FRAME_RATE = 60;
constexpr float FINISH_DELAY = 1.25f;
constexpr float EXIT_SECONDS_PER_CELL = 0.1f;
/// What the board is scaled to fit, with its walls.
constexpr Vec2 BOARD_AREA{592, 800};
constexpr float LARGEST_SCALE = 1.15f;

}  // namespace

void EscapeWindow::OnInit() {
  GameWindow::OnInit();
  _panel = Skin<UI::Escape::UIEscapeFrame>();
}

void EscapeWindow::OnShown() {
  GameWindow::OnShown();
  // Opened without its loader, it has nothing to show.
  if (!_model.map) return;
  GamePlayMonitor::GameStart();
  host::Screen::inst().targetFrameRate = PLAY_FRAME_RATE;
  InitBoard();
  for (const Escaper& block : _model.GetEscapers()) AddEscaper(block.index);
  InitControl();
  RefreshButtons();
  // Set before the call below, which reads it to leave out the waiting panel. The views must exist
  // by then too, as the hint decides which of them can be dragged.
  _isTutorial = _model.level == 1 && _model.stage == 1;
  if (_isTutorial) OnTipClick({});
}

void EscapeWindow::OnDispose() {
  host::Screen::inst().targetFrameRate = GlobalData::FRAME_RATE;
  // Cancels a search that is still running, so that it does not call back into a window that is
  // closing.
  if (_solver) _solver->Dispose();
  GameWindow::OnDispose();
}

void EscapeWindow::InitBoard() {
  const EscapeMap& map = *_model.map;
  auto& board = *_panel->frmPlay;
  // Taken before the resize, so that the board can be put back around the same point.
  const Vec2 center = board.Box().Center();
  board.SetSize(Vec2(map.width, map.height) * CELL_SIZE);
  board.SetCenter(center);
  const Vec2 fit = BOARD_AREA / board.imgBG->Size();
  // The tightest of the three limits wins. A background of 700 by 700 gives 592 / 700 = 0.85 and
  // 800 / 700 = 1.14, so the board is scaled by 0.85.
  board.SetScale(std::min({fit.x, fit.y, LARGEST_SCALE}));

  board.lstMap->SetColumnCount(map.width);
  board.lstMap->SetItemRenderer<UI::Escape::UIEscapeDoor>({this, &EscapeWindow::OnMapRender});
  board.lstMap->SetItemCount(map.width * map.height);
}

void EscapeWindow::OnMapRender(int cell, UI::Escape::UIEscapeDoor* door) {
  using enum EscapeDirection;
  if (cell != _model.map->mapOut) return;
  const auto [row, col] = EscapeTool::GetRowCol(cell, _model.map->width);
  const bool isInRow = _model.escaperDirection == MoveDirection::Horizontal;
  // The marked block's axis picks the pair of sides, and the exit's place on that axis picks one
  // of them. Cell 17 on a board 6 wide is row 3, column 6, so a horizontal block leaves to the
  // right.
  const EscapeDirection side = isInRow ? (col == 1 ? Left : Right) : (row == 1 ? Up : Down);
  door->ctrlColor->SetIndex(static_cast<int>(EscapeColor::Red));
  door->ctrlDirection->SetIndex(static_cast<int>(side));
}

void EscapeWindow::AddEscaper(int index) {
  // Kept under the block's index, by which the hint code finds the one view that may be dragged.
  UIEscaper* view = _views[index] = _panel->frmPlay->room->AddChild(UIEscaper::CreateInstance());
  view->onDragStart.Add({this, [this, view] { OnEscaperDragStart(*view); }});
  view->onDragMove.Add({this, [this, view] { OnEscaperDragMove(*view); }});
  view->onDragEnd.Add({this, [this, view] { OnEscaperDragEnd(*view); }});
  view->onMoveComplete.Add({this, &EscapeWindow::OnTweenComplete});
  view->SetDraggable(true);
  view->Init(_model, index);
  view->ReFitPosFromIndex();
}

void EscapeWindow::InitControl() {
  const auto& buttons = *_panel->frmButtons;
  buttons.comAdTips->calleeDelayInvoke = {this, &EscapeWindow::OnTipClick};
  buttons.btnHome->onClick.Add({this, &EscapeWindow::OnHomeClick});
  buttons.btnReset->onClick.Add({this, &EscapeWindow::OnResetClick});
  // A drag's limits are measured on the stage, so the board has to stand still.
  _panel->frmPlay->onTouchBegin.Add({this, [this] { _panel->tReset->Stop(); }});
}

void EscapeWindow::RefreshButtons() {
  const bool isGuided = !_solveSteps.empty();
  _panel->frmButtons->comAdTips->SetLocked(isGuided || _model.CanEscape());
  // The pending steps hold for the board they were found on, so a reset has to wait until they are
  // made.
  _panel->frmButtons->btnReset->SetEnabled(!isGuided);
}

void EscapeWindow::OnResetClick() {
  _panel->tReset->Play();
  if (_model.Reset()) GamePlayMonitor::ResetOnce();
  // The model is reset first, since the views take their places from it.
  for (const auto& [index, view] : _views) view->ReFitPosFromIndex();
  RefreshButtons();
  RouletteModel::inst().AddTry();
  AdLabor::ShowResetInsert();
}

void EscapeWindow::OnEscaperDragStart(UIEscaper& view) {
  // Keeps a second block from being dragged before this one has settled. OnTweenComplete gives the
  // touches back.
  _panel->SetTouchable(false);
  view.UpdateDragBounds();
  HideArrow();
}

void EscapeWindow::OnEscaperDragMove(UIEscaper& view) {
  if (!view.escaper().escape || !_model.CanEscape()) return;
  // The comparison is strict for a block that already covers the exit at its near end: with both
  // at cell 12 the way is -1, and with the exit at 17 and the block from 16 it is 1.
  const float way = _model.map->mapOut > _model.GetFirstBlockIndex(_model.escaperIndex) ? 1 : -1;
  if (view.Travel() * way > 0) DoComplete(view, way);
}

void EscapeWindow::OnEscaperDragEnd(UIEscaper& view) {
  SoundTool::inst().PlaySoundEffect(_model.moveEnd);
  view.ReFitIndexFromPos();
  const int index = view.escaper().index;
  if (std::exchange(_lastDragged, index) == index) RouletteModel::inst().AddTry();
}

void EscapeWindow::OnTweenComplete() {
  _panel->SetTouchable(true);
  // Comes before the buttons are refreshed, because it may remove the last step of the hint.
  // CheckNextSolveStep returns early in that case and leaves the unlocking of the buttons to the
  // next line.
  CheckCurSolveStep();
  RefreshButtons();
}

void EscapeWindow::DoComplete(UIEscaper& view, float way) {
  RemoveGuider();
  view.SetDraggable(false);
  // The drag may still be going on. Its end would otherwise run OnEscaperDragEnd, which refits the
  // block to the cells while it is on its way out.
  view.onDragEnd.Clear();
  GamePlayMonitor::CompleteGame(FINISH_DELAY);
  SoundTool::inst().PlaySoundEffect("Sound/Escape/escape");

  Vec2 target = CornerOf(_model.map->mapOut, _model.map->width);
  const int axis = _model.escaperDirection == MoveDirection::Vertical;
  // The block's own length past the exit's corner takes it off the board. On a board 6 wide with
  // the exit at 17, the corner is at x = 500 and a view 200 long goes to 700. From x = 300 that is
  // 4 cells, or 0.4 seconds.
  target[axis] += way * view.Size()[axis];
  const float cells = glm::distance(view.Position(), target) / CELL_SIZE;
  view.TweenMove(target, cells * EXIT_SECONDS_PER_CELL);
  // Not before, since a mask costs on every frame.
  auto& room = *_panel->frmPlay->room;
  room.SetMask(room.imgMask);
}

}  // namespace cabinet::escape
