#pragma once

#include <optional>
#include <vector>

#include "UI/OneLine/UIOneLinePointBase.h"
#include "games/lines/oneline/rules/path_data.h"

namespace cabinet::UI::OneLine {

class UITipEffect;

/// One point of the board, with its hit effect and the steps of the answer that tips have put on
/// it.
class UIOneLinePoint : public UIOneLinePointBase {
 public:
  /// The pages of `ctrlPointType`.
  enum class PointType { NORMAL, DYNAMIC, TRANSFER };

  /// Makes it that point of the level, and puts it in its place on the board.
  void InitPosData(int index, const oneline::PathData& path);
  int ptIndex() const { return _ptIndex; }

  void SetFirstPoint(bool isFirst) { cFirst->SetIndex(isFirst); }
  void ShowHitEffect();

  /// Reveals that the answer comes here at a step, counted from 1. From the second such step on it
  /// sends `OL_POINT_MAX_TIP_UPDATE`, since one label must then show several in turn.
  void ActiveTip(int step);
  /// Shows the next of the revealed steps.
  void SwapTip();
  /// Marks the point while the step that comes next is one of its own.
  void UpdateTipState(std::optional<int> nextStep);

 private:
  void ConstructFromResource() override;
  void OnDispose() override;

  void InitTipStep(const oneline::PathData& path);
  void SetTipStep(int step);
  void ShowTipEffect();
  void OnHitComplete(int pointIndex);

  int _ptIndex = 0;
  /// The hit effect, while one runs.
  Handle<tk::Widget> _blowWrapper;
  /// The steps at which the answer comes here, the last that is revealed, and how many are.
  std::vector<int> _lstTipStep;
  int _maxTipStep = 0;
  int _activeCount = 0;
  int _curTipIndex = 0;
  UITipEffect* _nextTipEffect = nullptr;
};

}  // namespace cabinet::UI::OneLine
