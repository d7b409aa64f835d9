#pragma once

#include <span>
#include <vector>

#include "UI/WeaveLine/UIWeaveLinePlayFrameBase.h"
#include "games/lines/weave/rules/grid_layout.h"
#include "games/lines/weave/view/weave_line_controller.h"
#include "platform/engine/routine.h"

namespace cabinet::weave {
class FigureView;
}
namespace cabinet::UI::Common {
class UICommonGuideFrame;
}

namespace cabinet::UI::WeaveLine {

class UIWeaveLineTipArrow;

/// The board: the grid and the figures, the dragging of segments, and the hand or arrow that shows
/// a forced move. It makes its parent untouchable during a reset and after the win.
class UIWeaveLinePlayFrame : public UIWeaveLinePlayFrameBase {
 public:
  /// The controller must last as long as the frame takes touches.
  void Init(weave::WeaveLineController& controller);

 private:
  void OnDispose() override;

  void InitView();
  void InitControl();
  weave::FigureView& ActiveFigure() const;
  /// The active figure, and its mirror image when it has one.
  std::span<weave::FigureView* const> MovingFigures() const;

  void OnTouchBegin(const tk::TouchEvent& touch);
  void OnTouchMove(const tk::TouchEvent& touch);
  void OnTouchEnd(const tk::TouchEvent& touch);
  void RefreshLineIntersectMark();

  void OnLineSelectStateChange(int lineIndex);
  void OnAddLine();
  void OnUndo(const Payload& operation);
  void OnReset();
  void OnComplete();
  void Refresh();
  void RefreshAllLine();
  void StopLineShakeEffect();
  engine::Routine PlayResetEffect();

  void RefreshGuideOrTip();
  void HideGuideOrTip();

  weave::WeaveLineModel& _modelWeaveLine = weave::WeaveLineModel::inst();
  weave::WeaveLineController* _weaveLineController = nullptr;
  weave::GridLayout _grid;
  int _addPointSoundId = 0;

  tk::Component* _pointsAndLinesContainer = nullptr;
  std::vector<weave::FigureView*> _figures;
  tk::Component* _intersectMarkContainer = nullptr;
  /// A tutorial has the hand, any other level the arrow.
  Common::UICommonGuideFrame* _frmGuide = nullptr;
  UIWeaveLineTipArrow* _uiTipArrow = nullptr;
  engine::RoutineHandle _resetEffect;
};

}  // namespace cabinet::UI::WeaveLine
