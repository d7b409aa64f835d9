/*
 * Builds the figure's widgets once, then follows the stroke through its events. Each change makes
 * Refresh read the stroke's whole state again and bring edges, points, drawn lines and marker into
 * line with it, while the other events add only animations and sounds. The finger's line is the
 * exception: it is updated by a call from outside, as the stroke knows nothing of the finger.
 */
#include "games/lines/oneline/view/board.h"

#include <algorithm>
#include <ranges>

#include "UI/OneLine/UIBeginPosEffect.h"
#include "UI/OneLine/UIMovingLine.h"
#include "UI/OneLine/UIPassLine.h"
#include "core/time_manager.h"
#include "games/lines/line_widgets.h"
#include "games/lines/link_sound.h"
#include "games/lines/oneline/rules/one_line_define.h"

namespace cabinet::oneline {

using namespace UI::OneLine;

Board::Board(tk::Component& playArea, const PathData& path, Stroke& stroke)
    : _playArea(playArea), _path(path), _stroke(stroke) {
  // The order of these calls sets the layers, later children lying on top: edges, moving line,
  // points, then the marker.
  DrawEdges();
  InitMovingLine();
  DrawPathPoint();
  InitBeginPointEffect();

  stroke.onChange.Add({this, &Board::Refresh});
  stroke.onBegin.Add({this, [this] { PlayLinkSound(true); }});
  stroke.onArrive.Add({this, &Board::OnArrive});
  stroke.onReset.Add({this, &Board::OnReset});
  stroke.onComplete.Add({this, &Board::OnComplete});
}

void Board::DrawEdges() {
  // Backwards, so that the arrows lie on top.
  for (const Edge& edge : _stroke.Edges() | std::views::reverse) {
    _edges.push_back(EdgeView::Create(edge));
    tk::Widget& line = *_playArea.AddChild(_edges.back().component);
    lines::Stretch(line, PlaceOf(edge.beginIndex), PlaceOf(edge.endIndex));
  }
}

void Board::InitMovingLine() {
  _movingLine = _playArea.AddChild(UIMovingLine::CreateInstance());
  _movingLine->SetVisible(false);
}

void Board::DrawPathPoint() {
  for (const auto& [index, position] : _path.dicPointPos) {
    _lstPoint.push_back(_playArea.AddChild(Point::CreateInstance()));
    _lstPoint.back()->InitPosData(index, _path);
  }
}

void Board::InitBeginPointEffect() {
  _beginEffect = _playArea.AddChild(UIBeginPosEffect::CreateInstance());
  _beginEffect->SetVisible(false);
}

Board::Point& Board::GetUIPoint(int index) const {
  return **std::ranges::find(_lstPoint, index, &Point::ptIndex);
}

Vec2 Board::PlaceOf(int index) const { return ToBoard(*_path.dicPointPos.Find(index)); }

void Board::UpdateMovingLine(std::optional<Vec2> finger) {
  const auto current = _stroke.Current();
  _movingLine->SetVisible(finger && current);
  if (finger && current) lines::Stretch(*_movingLine, PlaceOf(*current), *finger);
}

void Board::Refresh() {
  for (const EdgeView& edge : _edges) edge.UpdateDisplay();
  const std::vector<int>& passed = _stroke.Points();
  for (Point* point : _lstPoint) {
    // The list stays empty until the first move, so a start that is merely chosen is not marked as
    // the first point.
    point->SetFirstPoint(!passed.empty() && passed.front() == point->ptIndex());
  }
  RefreshTipPointColor();
  RefreshPassLines();
  RefreshMarker();
}

void Board::RefreshTipPointColor() {
  for (Point* point : _lstPoint) point->UpdateTipState(_stroke.NextTipStep());
}

void Board::RefreshPassLines() {
  // A change only ever adds lines at the end or takes them from there.
  const std::vector<Stroke::Line> drawn = _stroke.Lines();
  while (_lstPassLine.size() > drawn.size()) RemovePassLine();
  // Lines are matched by count alone. With 3 shown and 5 drawn, the first 3 are skipped and two
  // are added; an undo from 5 to 4 removes just the newest.
  for (const auto [from, to] : drawn | std::views::drop(_lstPassLine.size()))
    DrawPassLine(from, to);
}

void Board::DrawPassLine(int from, int to) {
  // Index 0 puts the line beneath the other children, so it does not cover the points or the
  // marker.
  _lstPassLine.push_back(_playArea.AddChildAt(UIPassLine::CreateInstance(), 0));
  lines::Stretch(*_lstPassLine.back(), PlaceOf(from), PlaceOf(to));
}

void Board::RemovePassLine() {
  _lstPassLine.back()->Dispose();
  _lstPassLine.pop_back();
}

void Board::RefreshMarker() {
  const auto current = _stroke.Current();
  _beginEffect->SetVisible(current.has_value());
  // Without a current point there is no place to look up.
  if (!current) return;
  _beginEffect->SetPosition(PlaceOf(*current));
  _beginEffect->daiji->Play();
}

// The stroke sends its change before the arrival, so the marker already stands at this point when
// its effect plays.
void Board::OnArrive(int index) {
  GetUIPoint(index).ShowHitEffect();
  _beginEffect->lianjie->Play();
  PlayLinkSound(false);
}

void Board::OnReset() {
  for (Point* point : _lstPoint) point->chongzhi->Play();
  // The kept moves are replayed after this and sound as a new run.
  _continuousLinkCount = 0;
}

void Board::OnComplete() {
  UpdateMovingLine(std::nullopt);
  for (Point* point : _lstPoint) point->jiesu->Play();
  _beginEffect->tiao->Play();
}

void Board::PlayLinkSound(bool isStart) {
  const float now = TimeManager::GetPlayingTime();
  // The exchange stores the new time and hands back the old one in a single step. After two quick
  // links the next plays as number 3, but after a pause longer than the limit it plays as number
  // 1.
  const float pause = now - std::exchange(_lastLinkTime, now);
  if (isStart || pause > OneLineDefine::CONTINUOUS_LINK_TIME) _continuousLinkCount = 0;
  lines::PlayRunSound(++_continuousLinkCount);
}

}  // namespace cabinet::oneline
