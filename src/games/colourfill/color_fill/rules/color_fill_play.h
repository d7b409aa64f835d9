#pragma once

#include "games/colourfill/color_fill/rules/color_fill_tool.h"
#include "games/colourfill/rules/fill_play.h"

namespace cabinet::colorfill {

/// A sitting at colour fill, where marks and the tutorial restrict moves and a hint draws a colour.
class ColorFillPlay : public FillPlay {
 public:
  explicit ColorFillPlay(ColorFillTool& tool);

  bool CanSelect(const PointStruct& point) const override;
  /// A number cell is entered only by a path that then has just that many cells to go.
  bool IsLimitNumRight(const PointStruct& pointStruct) const;

  /// Wipes the board, and draws one colour more than the hint before.
  void Hint();
  void Reset() override;

  /// The tutorial's step, which allows only its colour, and that only on its answer's cells.
  /// Null without one.
  const ColorFillGuideStruct* GuideStep() const;
  /// Moves to the first step whose colour is short. False, changing nothing, when there is none.
  bool AdvanceGuide();

 private:
  bool AreMarksRight(const PointStruct& point) const override;
  /// False when there was no colour left to add.
  bool SetTipGrid();
  void ClearWaitHintList() { _waitContinueHintColor.clear(); }

  const ColorFillTool& _colorFillTool;
  /// Colours that a hint had to leave at a lock.
  std::vector<ColorType> _waitContinueHintColor;
  int currGuideIndex = -1;
};

}  // namespace cabinet::colorfill
