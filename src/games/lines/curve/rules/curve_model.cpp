/*
 * Keeps the figure, the chain of finished passes and the pass under way, and tells listeners of
 * changes by events. A finger position goes through GetDrawingCurve, which picks the nearest of
 * the passes allowed by Candidates; the caller then stores it as under way or appends it with
 * AddDrawCurve. Each curve's drawCount must match its entries in lstDrawModel, so both change
 * together in AddDrawCurve and Undo. The first tipDrawCount entries belong to tips, and Reset
 * keeps them.
 */
#include "games/lines/curve/rules/curve_model.h"

#include <algorithm>
#include <limits>

#include "core/time_manager.h"
#include "games/lines/curve/rules/curve_define.h"
#include "platform/base/random.h"
#include "progress/game_slt_info.h"

namespace cabinet::curve {

using namespace OneLineCurveDefine;

void OneLineCurveModel::Init() {
  _mainColor = -1;
  lstAllPoint.clear();
  lstCurveModel.clear();
  for (const OneLineCurveCurveData& curve : levelData.lstCurve) {
    lstCurveModel.push_back({CurveShape(curve)});
    for (geo::Point end : {curve.point1, curve.point2}) {
      // Shared ends are stored once, by exact comparison. StartPointOf searches with the same
      // comparison, so it finds the end of any curve in levelData.
      if (std::ranges::count(lstAllPoint, end) == 0) lstAllPoint.push_back(end);
    }
  }
  lstDrawModel.clear();
  _currDrawingCurve.reset();
  SetCurrStartPoint(std::nullopt);
  tipDrawCount = tipStep = 0;
  isGuideLevel = std::ranges::count(LST_GUIDE_LEVEL, GameSltInfo::inst().Key()) > 0;
  EndRun();
}

void OneLineCurveModel::Dispose() {
  _currDrawingCurve.reset();
  // Set directly, not through SetCurrStartPoint, so no start point event goes out here.
  _currStartPoint.reset();
  lstCurveModel.clear();
  lstDrawModel.clear();
  lstAllPoint.clear();
  ModelBase::Dispose();
}

void OneLineCurveModel::RandomMainColor() {
  const int drawn = Instance<Random>().Range(0, _mainColor < 0 ? COLOR_COUNT : COLOR_COUNT - 1);
  _mainColor = drawn == _mainColor ? drawn + 1 : drawn;
  SendEvent(OneLineCurveEvent::MAIN_COLOR_CHANGE);
}

void OneLineCurveModel::SetCurrStartPoint(std::optional<int> pointIndex) {
  _currStartPoint = pointIndex;
  SendEvent(OneLineCurveEvent::CURR_START_POINT_CHANGE);
}

void OneLineCurveModel::UpdateDrawingCurve(std::optional<Drawing> drawing) {
  _currDrawingCurve = drawing;
  SendEvent(OneLineCurveEvent::CURR_DRAWING_CURVE_UPDATE);
}

int OneLineCurveModel::StartPointOf(Draw draw) const {
  const geo::Point start = levelData.lstCurve[draw.curveIndex].Start(draw.isReverse);
  return static_cast<int>(std::ranges::find(lstAllPoint, start) - lstAllPoint.begin());
}

geo::Point OneLineCurveModel::GetPosition(int curveIndex, double t) const {
  return lstCurveModel[curveIndex].curve.PointAt(t);
}

std::optional<int> OneLineCurveModel::GetNearestPoint(Vec2 point) const {
  const auto distanceSquared = [&](Vec2 end) { return glm::dot(end - point, end - point); };
  const auto nearest = std::ranges::min_element(lstAllPoint, {}, distanceSquared);
  // The limit is 0.5 squared: an offset of (0.3, 0.3) gives 0.18 and is taken, (0.4, 0.4) gives
  // 0.32 and is not. An empty list is caught before the dereference.
  if (nearest == lstAllPoint.end() || distanceSquared(*nearest) > 0.25f) return std::nullopt;
  return static_cast<int>(nearest - lstAllPoint.begin());
}

auto OneLineCurveModel::GetLinkedCanDrawCurveList(int pointIndex) const -> std::vector<Draw> {
  const geo::Point point = lstAllPoint[pointIndex];
  std::vector<Draw> draws;
  for (int i = 0; i < std::ssize(levelData.lstCurve); ++i) {
    const OneLineCurveCurveData& curve = levelData.lstCurve[i];
    if (geo::NearlyEqual(curve.point1, point)) {
      draws.push_back({i, false});
    } else if (geo::NearlyEqual(curve.point2, point) && !curve.isOneWay) {
      draws.push_back({i, true});
    }
  }
  std::erase_if(draws, [&](Draw draw) { return CheckCurveDrawComplete(draw.curveIndex); });
  return draws;
}

auto OneLineCurveModel::GetDrawingCurve(Vec2 touchPos) const -> std::optional<Drawing> {
  if (!_currStartPoint) return std::nullopt;

  std::optional<Drawing> best;
  double bestDistance = std::numeric_limits<double>::max();
  for (Draw draw : Candidates()) {
    const auto [distanceSquared, t] =
        lstCurveModel[draw.curveIndex].curve.GetDistanceSquared(touchPos);
    // Distance has no upper limit, so a far finger still draws the nearest candidate. A Bezier
    // curve without samples reports the maximum and is never picked.
    if (distanceSquared >= bestDistance) continue;
    best = {draw, t};
    bestDistance = distanceSquared;
  }
  return best;
}

auto OneLineCurveModel::Candidates() const -> std::vector<Draw> {
  // Past the first fifth, a pass holds the finger: forwards at t = 0.5 it is the sole candidate,
  // while at t = 0.1 others may still take over.
  if (_currDrawingCurve && !_currDrawingCurve->CanChangeToOtherCurve()) return {*_currDrawingCurve};
  if (!isGuideLevel) return GetLinkedCanDrawCurveList(*_currStartPoint);
  if (const auto tip = NextTip()) return {*tip};
  return {};
}

auto OneLineCurveModel::NextTip() const -> std::optional<Draw> {
  // The chain's length is the index of the next tip: after two passes it is lstTip[2].
  if (lstDrawModel.size() >= levelData.lstTip.size()) return std::nullopt;
  return levelData.lstTip[lstDrawModel.size()];
}

bool OneLineCurveModel::CheckCurveDrawComplete(int curveIndex) const {
  const int needed = levelData.lstCurve[curveIndex].isDoubleLink ? 2 : 1;
  return lstCurveModel[curveIndex].drawCount >= needed;
}

bool OneLineCurveModel::CheckComplete() const {
  for (int i = 0; i < std::ssize(lstCurveModel); ++i) {
    if (!CheckCurveDrawComplete(i)) return false;
  }
  return true;
}

bool OneLineCurveModel::IsStuck() const {
  return _currStartPoint && GetLinkedCanDrawCurveList(*_currStartPoint).empty() && !CheckComplete();
}

bool OneLineCurveModel::IsTipDraw(int drawIndex) const {
  return drawIndex >= 0 && drawIndex < std::ssize(lstDrawModel) &&
         drawIndex < std::ssize(levelData.lstTip) &&
         lstDrawModel[drawIndex] == levelData.lstTip[drawIndex];
}

void OneLineCurveModel::AddDrawCurve(Draw draw, bool isTipDraw) {
  lstDrawModel.push_back(draw);
  ++lstCurveModel[draw.curveIndex].drawCount;
  if (isTipDraw) tipDrawCount = static_cast<int>(lstDrawModel.size());

  const float now = TimeManager::GetPlayingTime();
  // The gap is measured from the previous curve, not from the start of the run. Curves added at 0,
  // 4, 8 and 14 seconds count 1, 2, 3 and then 1 again; a gap of exactly 5 still continues.
  if (_lastAddCurveTime && now - *_lastAddCurveTime > CONTINUOUS_ADD_TIME) EndRun();
  ++continuousAddCurveCount;
  _lastAddCurveTime = now;
  SendEvent(OneLineCurveEvent::ADD_CURVE, draw.curveIndex);
}

void OneLineCurveModel::Undo(bool sendEvent) {
  // Only an empty chain is refused here; keeping tip passes is up to the caller, as Reset does
  // through CanUndo.
  if (lstDrawModel.empty()) return;
  const Draw removed = lstDrawModel.back();
  lstDrawModel.pop_back();
  --lstCurveModel[removed.curveIndex].drawCount;
  // A pass under way began at the point that the chain now leaves.
  _currDrawingCurve.reset();
  EndRun();
  if (sendEvent) SendEvent(OneLineCurveEvent::UNDO, removed);
  SetCurrStartPoint(lstDrawModel.empty() ? std::nullopt : std::optional(StartPointOf(removed)));
}

void OneLineCurveModel::Reset(bool sendEvent) {
  while (CanUndo()) Undo(false);
  // Needed even after the loop, which does not run when the chain holds nothing but tip passes.
  _currDrawingCurve.reset();
  EndRun();
  if (sendEvent) SendEvent(OneLineCurveEvent::RESET);
}

void OneLineCurveModel::Tip() {
  Reset(false);
  // With 7 tips, successive calls aim at 3, 6 and then 7, provided that the view has drawn each
  // batch.
  tipStep = std::min(tipDrawCount + ONCE_TIP_STEP, static_cast<int>(levelData.lstTip.size()));
  SendEvent(OneLineCurveEvent::TIP);
}

void OneLineCurveModel::EndRun() {
  continuousAddCurveCount = 0;
  _lastAddCurveTime.reset();
}

}  // namespace cabinet::curve
