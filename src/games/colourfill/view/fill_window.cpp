/*
 * Shows the board and ties touches, timers and animations to FillPlay, which holds the rules.
 * StartPlay stores the widgets and the play first, since building the board reads both. Rendering
 * then fills dicColorRender and dicColorPos in index order, so that a cell index finds its widget
 * and its centre. After a change to the paths, SetGridColor works out a cell's shape and hands the
 * point to DrawGrid. Touch is barred during the opening, a reset and a win, and AllowTouch decides
 * whether it may come back.
 */
#include "games/colourfill/view/fill_window.h"

#include <cmath>

#include "UI/Common/UIAdGameTipsCom.h"
#include "core/message.h"
#include "core/time_manager.h"
#include "core/time_tool.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/base/random.h"
#include "progress/game_play_monitor.h"

namespace cabinet::colorfill {
namespace {

constexpr Vec2 BOARD_ROOM{560, 700};
constexpr float CARD_MARGIN = 16;

// On opening, touch stays barred for 0.8 seconds, which is 0.3 past the latest moment at which a
// cell's fade may begin.
constexpr float OPENING_SECONDS = 0.8f, RESET_SECONDS = 1, LONGEST_FADE_DELAY = 0.5f;
constexpr float POLL_SECONDS = 0.01f;
constexpr float WIN_ZOOM = 1.1f, ZOOM_SECONDS = 0.3f, FINISH_DELAY = 1.25f;

}  // namespace

Vec2 FillWindow::CellOnStage(int index) const {
  return _parts.frmPlay->LocalToGlobal(dicColorPos[index]);
}

void FillWindow::StartPlay(const Parts& parts, FillPlay& play) {
  _parts = parts;
  _play = &play;
  InitView();
  InitControl();
  GamePlayMonitor::GameStart();
  CheckGuide();
  StartCountdown();
  BarTouch(OPENING_SECONDS);
}

void FillWindow::OnShown() {
  GameWindow::OnShown();
  _parts.frmTopArea->SetVisible(true);
  _parts.bottomAreaFrame->SetVisible(true);
  Message::Send(MsgType::GAME_START);
}

void FillWindow::OnDispose() {
  // A poll that is already due still runs in this frame, by when the points may be gone.
  if (_play) _play->Select(nullptr);
  GameWindow::OnDispose();
}

void FillWindow::InitView() {
  InitColorList();
  OnPlayerActive();
}

void FillWindow::InitColorList() {
  dicColorRender.clear();
  dicColorPos.clear();
  FillModel& model = _play->Model();
  // Counts below 1 are raised to 1, so that a board without cells does not lead to a division by
  // zero.
  const Vec2 size = Vec2(glm::max(model.levelData.Size(), 1)) * _style.cellSize;
  // The tightest limit wins: a size of 800 by 1400 allows 0.7 across and 0.5 down, so the scale is
  // 0.5 unless maxScale is lower still.
  model.listScale = std::min({BOARD_ROOM.x / size.x, BOARD_ROOM.y / size.y, _style.maxScale});

  const Vec2 middle = _parts.frmPlay->Size() / 2.f;
  // The card is given the scaled size outright, while the list keeps its full size and is scaled
  // as a widget.
  _parts.card->SetSize(size * model.listScale + 2 * CARD_MARGIN);
  _parts.card->SetCenter(middle);
  tk::List& list = *_parts.ListGrid;
  list.SetColumnCount(model.levelData.maxCol);
  list.SetSize(size);
  list.SetCenter(middle);
  list.SetScale(model.listScale);
  list.SetItemRenderer<tk::Component>({this, &FillWindow::RenderColorGrid});
  list.SetItemCount(static_cast<int>(model.lstGridPoint.size()));
}

void FillWindow::RenderColorGrid(int _index, tk::Component* _obj) {
  // A cell that is rendered again is set up already. Adding it twice would put later cells out of
  // step with their indexes.
  if (_index < std::ssize(dicColorRender)) return;
  dicColorRender.push_back({_obj, _obj->FindTransition("tFadeIn"), _obj->FindTransition("chongzhi"),
                            _obj->FindTransition("zhengdong")});
  dicColorPos.push_back(_parts.ListGrid->ToParent()(_obj->Box().Center()));
  // Blocked cells are entered in both lists above, to keep the indexes in step, but get no touch
  // handler and no fade here.
  if (_play->IsLock(_index)) {
    _obj->SetTouchable(false);
    return RenderBlockedGrid(_index);
  }
  SetGridColor(_play->Model().lstGridPoint[_index]);
  _obj->onTouchBegin.Add({this, &FillWindow::OnGridTouchBegin});
  RandomFadeIn(_index, false);
}

void FillWindow::InitControl() {
  _parts.frame->onTouchBegin.Add({this, &FillWindow::OnTouchBegin});
  _parts.frame->onTouchEnd.Add({this, &FillWindow::OnTouchEnd});
  _parts.btnReset->onClick.Add({this, &FillWindow::OnReset});
  _parts.btnHome->onClick.Add({this, &FillWindow::onHomeClick});
  _parts.comAdTips->calleeInvokeTip = {this, &FillWindow::OnClickHint};
  Message::AddListener(MsgType::MENU_OPEN, {this, &FillWindow::OnMenuOpen});
  Message::AddListener(MsgType::MENU_CLOSE, {this, &FillWindow::OnMenuClose});
}

void FillWindow::SetGridColor(PointStruct& _point) {
  const PointPath* path = _play->Model().lstColorPoint.Find(_point.colorType);
  // The rules do not work out the shape as paths change, so it is derived from the links here,
  // before the cell is drawn.
  _point.shapeType = _point.IsEmpty() ? ShapeType::START : GetShapeType(_point, path);
  DrawGrid(_point);
}

void FillWindow::ClearGridColor(int index) {
  KillTween(_clearColorTweener, true);
  const PointStruct* point = _play->Model().GetPointStruct(index);
  // A point with nothing before it is a start or an empty cell, and neither has anything to cut
  // here.
  if (!point || !point->lastPoint || !AcceptsMoves()) return;
  // Cutting from the point before takes this cell away too. It also selects that point, which the
  // next line undoes.
  _play->ClearColorPoint(*point->lastPoint);
  _play->Select(nullptr);
  // The whole board is redrawn, because losing a key can cut the paths of other colours as well.
  DrawAllGridColor();
}

void FillWindow::DrawAllGridColor() {
  for (PointStruct& point : _play->Model().lstGridPoint) {
    if (_play->IsLock(point.idx)) continue;
    // A coloured cell may still be fading in, so its animation is stopped and it is shown in full
    // at once.
    if (!point.IsEmpty()) {
      const CellView& cell = dicColorRender[point.idx];
      cell.tFadeIn->Stop();
      cell.view->SetAlpha(1);
      cell.view->SetScale(1);
    }
    SetGridColor(point);
  }
}

void FillWindow::RandomFadeIn(int index, bool isReset) {
  // A copy, because dicColorRender still grows while the board is built, and a reference into it
  // could dangle before the delay ends.
  const CellView cell = dicColorRender[index];
  if (!isReset) cell.view->SetAlpha(0);
  const auto appear = [cell] { cell.tFadeIn->Play(); };
  TimeManager::Add(Instance<Random>().Range(0.f, LONGEST_FADE_DELAY), {this, appear}, false, this);
}

void FillWindow::BarTouch(float seconds) {
  _parts.frame->SetTouchable(false);
  TimeManager::Add(seconds, {this, &FillWindow::AllowTouch}, false, this);
}

void FillWindow::AllowTouch() {
  // Weighed afresh when the timer fires, since a win, a hint or a cut may have begun after touch
  // was barred.
  _parts.frame->SetTouchable(!_isWon && !IsHinting() && !IsPlaying(_clearColorTweener));
}

bool FillWindow::OnClickHint() {
  if (_play->Tool().IsCompleteLevel()) return false;
  // A free tip comes by itself, and so at any moment.
  KillTween(_clearColorTweener, true);
  return GiveHint();
}

void FillWindow::OnReset() {
  _play->Reset();
  _passTimeBeforePause = 0;
  DrawAllGridColor();
  PlayResetFadeIn();
  CheckGuide();
  ReportReset();
  AddRouletteTryCount();
}

void FillWindow::PlayResetFadeIn() {
  for (int index = 0; index < std::ssize(dicColorRender); ++index) {
    // A cell at alpha 0 is not on show, so it has nothing to play the reset on.
    if (dicColorRender[index].view->Alpha() == 0) continue;
    dicColorRender[index].chongzhi->Play({this, [this, index] { RandomFadeIn(index, true); }});
  }
  BarTouch(RESET_SECONDS);
}

void FillWindow::AddRouletteTryCount() { RouletteModel::inst().AddTry(); }

void FillWindow::OnLevelCompletedHandle() {
  // Set at once, so that a timer still due to call AllowTouch leaves the board shut.
  _isWon = true;
  _parts.frame->SetTouchable(false);
  StopCountdown();
  // Read before the zoom begins, as the zoom multiplies it: a list at 0.7 swells to 0.77 and
  // returns. The card's zoom is used as it is, because its size already includes the board's
  // scale.
  _currScale = _parts.ListGrid->Scale().x;
  ZoomBoard(1, WIN_ZOOM);
  // The way back starts as the way out ends, so both take 0.6 seconds, well within FINISH_DELAY.
  TimeManager::Add(ZOOM_SECONDS, {this, &FillWindow::OnCompleteShakeEnd}, false, this);
  GamePlayMonitor::CompleteGame(FINISH_DELAY);
}

void FillWindow::OnCompleteShakeEnd() { ZoomBoard(WIN_ZOOM, 1); }

void FillWindow::ZoomBoard(float from, float to) {
  TweenValue(this, from, to, ZOOM_SECONDS, [this](float zoom) {
    _parts.ListGrid->SetScale(_currScale * zoom);
    _parts.card->SetScale(zoom);
  });
}

void FillWindow::StartCountdown() {
  // Drops a poll that is already running, so that starting again does not leave two.
  StopCountdown();
  // The start is moved back by the time already played. After 40 seconds of play, resuming at
  // clock time 100 sets it to 60, so at 105 the time played is 45.
  _beginTime = TimeHelper::realtimeSinceStartup() - _passTimeBeforePause;
  UpdateCountdown();
  TimeManager::Add(POLL_SECONDS, {this, &FillWindow::UpdateTouchPos}, true, this);
}

void FillWindow::UpdateCountdown() {
  const float played = TimeHelper::realtimeSinceStartup() - _beginTime;
  // Part of a second counts as a whole one, so 12.3 becomes 13, and the result is never below 0.
  _allPassTime = std::max(static_cast<int>(std::ceil(played)), 0);
}

void FillWindow::StopCountdown() { TimeManager::Remove({this, &FillWindow::UpdateTouchPos}, true); }

void FillWindow::OnMenuOpen() {
  // Saved for StartCountdown, which carries the clock on from here when the menu closes.
  _passTimeBeforePause = TimeHelper::realtimeSinceStartup() - _beginTime;
  StopCountdown();
}

}  // namespace cabinet::colorfill
