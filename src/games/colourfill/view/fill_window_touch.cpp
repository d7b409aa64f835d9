/*
 * Turns a finger on the colour grid into path edits. A press on a selectable cell takes the last
 * cell of that colour's path as the head and cuts the path back to the pressed one, cell by cell.
 * UpdateTouchPos then looks for the nearest unlocked cell around the head, which extends the path
 * or, if it is the one just before the head, cuts a cell off. Drawing needs a touch under way, a
 * selected head and no running cut.
 */
#include <utility>

#include "core/sound_tool.h"
#include "games/colourfill/rules/color_fill_define.h"
#include "games/colourfill/view/fill_window.h"
#include "platform/toolkit/stage.h"

namespace cabinet::colorfill {
namespace {

/// How far from a cell the finger still draws into it, in both games.
constexpr float REACH = 2 * ColorFillDefine::ColorFillSize;
constexpr float CUT_SECONDS_PER_CELL = 0.03f;

}  // namespace

void FillWindow::OnTouchBegin() {
  _touchState = TouchState::TouchBegin;
  // Rearmed with each touch, so that StepBack counts at most one try per touch.
  _isUndidInCurrTouch = false;
}

void FillWindow::OnTouchEnd() {
  _touchState = TouchState::TouchEnd;
  OnGridTouchEnd();
}

void FillWindow::OnGridTouchEnd() {
  _play->Select(nullptr);
  OnPlayerActive();
}

void FillWindow::OnGridTouchBegin(const tk::TouchEvent& context) {
  OnPlayerActive();
  // ListGrid must hold its cells in the order of lstGridPoint, as the child index picks the point.
  PointStruct& point = _play->Model().lstGridPoint[_parts.ListGrid->IndexOf(context.sender)];
  if (!AcceptsMoves() || !_play->CanSelect(point)) return;
  TweenClearColorPoint(point);
  Shake4Snake(point.colorType);
}

void FillWindow::UpdateTouchPos() {
  // The selection test also guards GetNearestGrid and OnGridTouchOver, which both dereference it.
  if (_touchState != TouchState::TouchBegin || !_play->Selection()) return;
  const Vec2 touchPos = _parts.frmPlay->GlobalToLocal(tk::Stage::inst().TouchPosition());
  OnGridTouchOver(GetNearestGrid(touchPos), touchPos);
}

int FillWindow::GetNearestGrid(Vec2 touchPos) const {
  const IVec2 size = _play->Model().levelData.Size(), head = _play->Selection()->Place();
  // At most 3 by 3 cells, clipped to the board: on a 5 by 5 board, a head at (0, 2) gives columns
  // 0 to 1 and rows 1 to 3.
  const IVec2 first = glm::max(head - 1, 0), last = glm::min(head + 1, size - 1);
  int nearest = -1;
  float least = REACH;
  for (int row = first.y; row <= last.y; ++row) {
    for (int col = first.x; col <= last.x; ++col) {
      const int index = row * size.x + col;
      const float distance = glm::distance(dicColorPos[index], touchPos);
      // A cell exactly at REACH still counts, and of two equally near cells the later one wins.
      if (_play->IsLock(index) || distance > least) continue;
      nearest = index;
      least = distance;
    }
  }
  return nearest;
}

void FillWindow::OnGridTouchOver(int gridIndex, Vec2 touchPos) {
  OnPlayerActive();
  PointStruct* point = _play->Model().GetPointStruct(gridIndex);
  if (!point || !AcceptsMoves() || IsPlaying(_clearColorTweener)) return;
  const PointStruct& head = *_play->Selection();
  if (point->nextPoint == &head) return StepBack(*point);

  const Vec2 pull = touchPos - dicColorPos[head.idx];
  if (!_play->IsCanFillGrid(gridIndex) || _play->CreateNewColorPoint(*point, pull) == 0) return;
  DrawAllGridColor();
  SoundTool::inst().PlaySoundEffect(_style.moveSound);
  CancleShake(head.colorType);
  CheckGuide();
  if (_play->Tool().IsCompleteLevel()) OnLevelCompletedHandle();
}

void FillWindow::StepBack(PointStruct& point) {
  TweenClearColorPoint(point);
  if (!std::exchange(_isUndidInCurrTouch, true)) AddRouletteTryCount();
}

void FillWindow::TweenClearColorPoint(PointStruct& _pointStruct) {
  const ColorType color = _pointStruct.colorType;
  const PointPath& path = _play->Model().lstColorPoint[color];
  const int last = static_cast<int>(path.size()) - 1;
  // With 6 cells and a press at place 2, the tween runs from 5 to 2 in 3 * 0.03 = 0.09 seconds.
  const int end = static_cast<int>(std::ranges::find(path, &_pointStruct) - path.begin());
  _play->Select(path.back());
  DrawAllGridColor();
  _parts.frame->SetTouchable(false);
  _clearColorTweener = TweenValue(this, last, end, (last - end) * CUT_SECONDS_PER_CELL,
                                  [this, color](int place) { CutTo(color, place); })
                           ->SetEase(Ease::LINEAR)
                           ->OnComplete({this, &FillWindow::OnCutEnd});
}

void FillWindow::CutTo(ColorType color, int place) {
  const PointPath& path = _play->Model().lstColorPoint[color];
  // With 6 cells, place 5 loses nothing and so makes no sound. A frame that jumps on to place 3
  // fades cells 4 and 5 together.
  if (place + 1 >= std::ssize(path)) return;
  for (const PointStruct* lost : std::span(path).subspan(place + 1)) {
    dicColorRender[lost->idx].tFadeIn->Play();
  }
  _play->ClearColorPoint(*path[place]);
  SoundTool::inst().PlaySoundEffect(_style.clearSound);
  DrawAllGridColor();
}

void FillWindow::OnCutEnd() {
  // Or the next touch, wherever it fell, would draw on from the cut.
  if (_touchState == TouchState::TouchEnd) _play->Select(nullptr);
  AllowTouch();
}

void FillWindow::Shake4Snake(ColorType colorType) {
  for (const PointStruct* point : _play->Model().lstColorPoint[colorType]) {
    dicColorRender[point->idx].zhengdong->Play();
  }
}

void FillWindow::CancleShake(ColorType colorType) {
  for (const PointStruct* point : _play->Model().lstColorPoint[colorType]) {
    const CellView& cell = dicColorRender[point->idx];
    // A cell that is not shaking is left alone, so a fade started by CutTo plays on there.
    if (!cell.zhengdong->IsPlaying()) continue;
    cell.zhengdong->Stop();
    cell.tFadeIn->Stop();
  }
}

}  // namespace cabinet::colorfill
