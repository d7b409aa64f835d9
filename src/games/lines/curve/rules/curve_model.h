#pragma once

#include <optional>
#include <vector>

#include "core/model_base.h"
#include "games/lines/curve/rules/curve_shape.h"
#include "platform/base/singleton.h"
#include "platform/base/vector.h"

namespace cabinet::curve {

enum class OneLineCurveEvent {
  MAIN_COLOR_CHANGE,
  CURR_START_POINT_CHANGE,
  CURR_DRAWING_CURVE_UPDATE,
  /// With the curve's index.
  ADD_CURVE,
  /// With the `OneLineCurveCurveDrawModel` taken back.
  UNDO,
  RESET,
  TIP,
};

struct OneLineCurveCurveModel {
  CurveShape curve;
  int drawCount = 0;
};

/// A pass that is under way, with the parameter that the finger has reached.
struct OneLineCurveDrawingCurveModel : OneLineCurveCurveDrawModel {
  double t = 0;

  /// Whether it has come far enough to count as drawn.
  bool CheckCurveDrawComplete() const { return isReverse ? t <= 0.2 : t >= 0.8; }
  /// Whether it is so near its start that the finger may still take another curve.
  bool CanChangeToOtherCurve() const { return isReverse ? t >= 0.8 : t <= 0.2; }
};

/// The rules of the curve game: the figure, and the chain of passes drawn through it.
class OneLineCurveModel : public ModelBase, public Singleton<OneLineCurveModel> {
 public:
  using Draw = OneLineCurveCurveDrawModel;
  using Drawing = OneLineCurveDrawingCurveModel;

  /// Begins `levelData`, as a tutorial when the current selection is one.
  void Init();
  void Dispose() override;

  /// The colour of this attempt, from 0; -1 before the first is picked.
  int mainColor() const { return _mainColor; }
  /// Picks a colour other than the present one.
  void RandomMainColor();

  /// The end point from which the next pass must start.
  std::optional<int> currStartPoint() const { return _currStartPoint; }
  void SetCurrStartPoint(std::optional<int> pointIndex);
  const std::optional<Drawing>& currDrawingCurve() const { return _currDrawingCurve; }
  void UpdateDrawingCurve(std::optional<Drawing> drawing);

  int StartPointOf(Draw draw) const;
  int EndPointOf(Draw draw) const { return StartPointOf({draw.curveIndex, !draw.isReverse}); }
  geo::Point GetPosition(int curveIndex, double t) const;
  /// The end point within half a unit of the finger.
  std::optional<int> GetNearestPoint(Vec2 point) const;
  /// The passes that may still start at an end point.
  std::vector<Draw> GetLinkedCanDrawCurveList(int pointIndex) const;
  /// The pass that a finger at that place draws.
  std::optional<Drawing> GetDrawingCurve(Vec2 touchPos) const;
  /// The tip for the next place in the chain.
  std::optional<Draw> NextTip() const;

  /// Whether the curve has been drawn as often as it must.
  bool CheckCurveDrawComplete(int curveIndex) const;
  bool CheckComplete() const;
  /// Whether curves are left, but none from where the chain ends.
  bool IsStuck() const;
  /// Whether the chain's entry at that place is the tip for that place.
  bool IsTipDraw(int drawIndex) const;

  /// Appends to the chain. The caller moves the start point on.
  void AddDrawCurve(Draw draw, bool isTipDraw);
  /// What tips have drawn cannot be undone.
  bool CanUndo() const { return std::ssize(lstDrawModel) > tipDrawCount; }
  void Undo(bool sendEvent);
  /// Takes back all that the player drew, a pass under way included.
  void Reset(bool sendEvent);
  bool CanTip() const { return tipDrawCount < std::ssize(levelData.lstTip) && !CheckComplete(); }
  /// Resets, and asks the view to draw the tips from `tipDrawCount` up to `tipStep`.
  void Tip();

  OneLineCurveLevelData levelData;
  /// The distinct end points.
  std::vector<geo::Point> lstAllPoint;
  std::vector<OneLineCurveCurveModel> lstCurveModel;
  /// The chain.
  std::vector<Draw> lstDrawModel;
  bool isGuideLevel = false;
  /// How much of the chain tips have drawn, and how long the running tip will make it.
  int tipDrawCount = 0, tipStep = 0;
  /// How many curves were added in quick succession.
  int continuousAddCurveCount = 0;

 private:
  std::vector<Draw> Candidates() const;
  void EndRun();

  int _mainColor = -1;
  std::optional<int> _currStartPoint;
  std::optional<Drawing> _currDrawingCurve;
  std::optional<float> _lastAddCurveTime;
};

}  // namespace cabinet::curve
