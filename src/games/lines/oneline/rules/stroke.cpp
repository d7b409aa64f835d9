/*
 * Carries the player's line over the edges and keeps the edge states, the list of points reached,
 * the current point and the count of answer entries covered in step. A move is checked against the
 * answer and the edges, recorded, and followed by a jump where there is one; only then is the
 * figure tested for being complete or stuck. Undo takes the same steps back in reverse, while
 * reset and tip wipe everything and replay the kept part as ordinary moves.
 */
#include "games/lines/oneline/rules/stroke.h"

#include <algorithm>

#include "games/lines/oneline/rules/one_line_define.h"
#include "platform/geometry/segment.h"

namespace cabinet::oneline {

Stroke::Stroke(OneLineModel& model, bool followsAnswer)
    : _model(model),
      _path(model.pathData),
      _followsAnswer(followsAnswer),
      _edges(BuildEdges(_path)) {}

std::vector<Stroke::Line> Stroke::Lines() const {
  std::vector<Line> lines;
  for (std::size_t i = 1; i < _lstPassIndex.size(); ++i) {
    const Line line{_lstPassIndex[i - 1], _lstPassIndex[i]};
    if (!IsJump(line.from, line.to)) lines.push_back(line);
  }
  return lines;
}

bool Stroke::CanPass(int from, int to) const {
  return IsAllowedByAnswer(from, to) &&
         std::ranges::any_of(_edges, [&](const Edge& edge) { return edge.CanLink(from, to); });
}

bool Stroke::IsAllowedByAnswer(int from, int to) const {
  // With 3 entries revealed, moves are bound to the answer while fewer than 3 are covered, and
  // free after that.
  const bool isForced = _followsAnswer || _tipPointIndex < _model.tipCount();
  if (!isForced || !_path.lstResultPath) return true;

  const std::vector<int>& answer = *_path.lstResultPath;
  // Before the first move the count is 0, so the target is entry 1 and the start must be entry 0.
  // The first move raises the count to 2, which is then the index of the next target.
  const int next = std::max(_tipPointIndex, 1);
  return next < _path.AnswerLength() && to == answer[next] &&
         (_tipPointIndex > 0 || from == answer[0]);
}

bool Stroke::CheckHasLink(int point) const {
  return std::ranges::any_of(_edges, [&](const Edge& edge) { return edge.CanPassFrom(point); });
}

bool Stroke::CheckIsComplete() const { return std::ranges::none_of(_edges, &Edge::HasNoLinkPath); }

bool Stroke::IsJump(int from, int to) const {
  return _path.IsTransferPos(from) && _path.IsTransferPos(to);
}

void Stroke::Begin(int point) {
  if (_beginPtIndex) return;
  UpdateBeginPos(point);
  onBegin();
}

void Stroke::Lift() {
  if (_lstPassIndex.empty()) ClearBeginPos();
}

void Stroke::UpdateBeginPos(int point) {
  _beginPtIndex = point;
  onChange();
}

void Stroke::ClearBeginPos() {
  _beginPtIndex.reset();
  onChange();
}

bool Stroke::TryPassPoint(int point) {
  if (!_beginPtIndex || !CanPass(*_beginPtIndex, point)) return false;

  PassPointHandle(point);
  const auto partner = _path.TransferPartner(point);
  // A stroke that is already complete stays where it arrived instead of jumping.
  if (partner && !CheckIsComplete()) PassPointHandle(*partner);

  if (CheckIsComplete()) {
    onComplete();
  } else if (!CheckHasLink(*_beginPtIndex)) {
    onStuck();
  }
  return true;
}

// The edge must be spent before the arrows turn, since the move was allowed under their old
// direction. From 4 to transfer point 7 with partner 9, the list becomes 4, 7, 9 but the count
// only 2, as a jump is no entry of the answer.
void Stroke::PassPointHandle(int point) {
  const int from = *_beginPtIndex;
  if (_lstPassIndex.empty()) {
    _lstPassIndex.push_back(from);
    ++_tipPointIndex;
  }
  _lstPassIndex.push_back(point);
  if (!IsJump(from, point)) ++_tipPointIndex;
  DeleteLineData(from, point);
  SwitchDynamicArrowDirection(point);
  UpdateBeginPos(point);
  onArrive(point);
}

void Stroke::DeleteLineData(int from, int to) {
  const auto edge =
      std::ranges::find_if(_edges, [&](const Edge& e) { return e.CanLink(from, to); });
  if (edge != _edges.end()) edge->ReduceOneLink();
}

void Stroke::SwitchDynamicArrowDirection(int point) {
  for (Edge& edge : _edges) {
    if (edge.kind == EdgeKind::DYNAMIC_ARROW && edge.beginIndex == point) edge.SwitchDirection();
  }
}

// SweptPoint offers only points that can be passed, so each round moves on and the next search
// starts from the new current point.
void Stroke::SweepTo(Vec2 finger) {
  while (const auto point = SweptPoint(finger)) TryPassPoint(*point);
}

std::optional<int> Stroke::SweptPoint(Vec2 finger) const {
  if (!_beginPtIndex) return std::nullopt;
  const geo::Segment line{ToBoard(*_path.dicPointPos.Find(*_beginPtIndex)), finger};
  if (line.from == line.to) return std::nullopt;

  for (const auto& [index, position] : _path.dicPointPos) {
    const geo::Point point = ToBoard(position);
    const double t = line.Project(point);
    // The foot of the point must fall between the current point and the finger: t = 0.5 can match,
    // while t = 1.1 lies beyond the finger and does not, however near it is.
    const bool isUnder =
        t >= 0 && t <= 1 && glm::distance(point, line.PointAt(t)) <= OneLineDefine::MOVING_RADIUS;
    if (isUnder && CanPass(*_beginPtIndex, index)) return index;
  }
  return std::nullopt;
}

// Steps are removed until one was not a jump. From 4, 7, 9 with a jump from 7 to 9, both 9 and 7
// go, and the lone start is cleared with them. The count drops by one, because the jump never
// raised it.
void Stroke::UndoHandle() {
  if (_lstPassIndex.empty()) return;
  bool wasJump = true;
  while (wasJump && !_lstPassIndex.empty()) wasJump = RemoveLastPassIndex();

  if (_lstPassIndex.empty()) return ClearBeginPos();
  --_tipPointIndex;
  UpdateBeginPos(_lstPassIndex.back());
}

bool Stroke::RemoveLastPassIndex() {
  const int last = _lstPassIndex.back();
  _lstPassIndex.pop_back();
  // The list never rests at one entry, since the first move adds two, so a previous point exists
  // here. It is copied before the list may be cleared.
  const int previous = _lstPassIndex.back();
  if (_lstPassIndex.size() == 1) ClearPassPath();

  // The arrows turn back first, so that the edge is restored under the direction it was drawn in.
  SwitchDynamicArrowDirection(last);
  UndoLinkData(previous, last);
  return IsJump(previous, last);
}

void Stroke::UndoLinkData(int from, int to) {
  for (Edge& edge : _edges) {
    if (edge.TryUndoLink(from, to)) return;
  }
}

void Stroke::Reset() {
  // Following 5 entries with 3 revealed keeps 3; with none revealed, nothing is replayed.
  _model.oldTipCount = std::min(GetOldTipCount(), _model.tipCount());
  ResetHandle();
}

bool Stroke::Tip() {
  if (!AddTipHandle()) return false;
  ResetHandle();
  return true;
}

bool Stroke::AddTipHandle() {
  if (CheckIsComplete() || _model.tipCount() >= _path.AnswerLength()) return false;

  _model.oldTipCount = GetOldTipCount();
  // GetOldTipCount leaves the start unchecked, so it is compared here. With 2 revealed and 5
  // followed from the right start, the new tips are added to 5; from a wrong start, to 2.
  const bool startsRight = !_lstPassIndex.empty() && _lstPassIndex[0] == _path.lstResultPath->at(0);
  const int known = std::max(_model.tipCount(), startsRight ? _model.oldTipCount : 0);
  _model.SetTipCount(known + OneLineDefine::TIP_ADD_NUM);
  return true;
}

void Stroke::ResetHandle() {
  ClearPassPath();
  ResetAllLineData();
  ClearBeginPos();
  onReset();

  // One entry is only a start and draws no edge. A count of 3 replays entries 1 and 2 through
  // TryPassPoint, which makes the jumps again and sends the usual events.
  if (_model.oldTipCount < 2) return;
  const std::vector<int>& answer = *_path.lstResultPath;
  _beginPtIndex = answer[0];
  for (int i = 1; i < _model.oldTipCount; ++i) TryPassPoint(answer[i]);
}

void Stroke::ClearPassPath() {
  _lstPassIndex.clear();
  _tipPointIndex = 0;
}

void Stroke::ResetAllLineData() {
  for (Edge& edge : _edges) edge.Reset();
}

std::optional<int> Stroke::NextTipStep() const {
  // Step 1 is choosing the start and step 2 the first move. After that move the count is 2, so
  // step 3 is next.
  const int step = _tipPointIndex > 0 ? _tipPointIndex + 1 : _beginPtIndex ? 2 : 1;
  if (step > _model.tipCount()) return std::nullopt;
  return step;
}

int Stroke::GetOldTipCount() const {
  int count = 1;
  for (std::size_t i = 1; i < _lstPassIndex.size(); ++i) {
    if (_path.IsTransferPos(_lstPassIndex[i - 1])) continue;
    // The length is tested first, so a missing answer, whose length is 0, is not read.
    if (count >= _path.AnswerLength() || _lstPassIndex[i] != (*_path.lstResultPath)[count]) break;
    ++count;
  }
  return count;
}

}  // namespace cabinet::oneline
