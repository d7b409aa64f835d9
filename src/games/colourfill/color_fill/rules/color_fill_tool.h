#pragma once

#include "games/colourfill/color_fill/rules/color_fill_model.h"
#include "games/colourfill/rules/fill_tool.h"

namespace cabinet::colorfill {

/// What colour fill asks of its model about keys, locks, arrows and number cells.
class ColorFillTool : public FillTool, public Singleton<ColorFillTool> {
 public:
  explicit ColorFillTool(ColorFillModel& model = ColorFillModel::inst()) : FillTool(model) {}

  /// Colours with keys only, then with keys and locks, then with locks only, then the rest.
  void SetColorTipOrder() override;
  /// Files the level's arrows by cell.
  void SetArrowTip();

  /// What the colour's answer passes through.
  bool IsOnlyKeyList(ColorType colorType) const;
  bool IsKeyAndLockList(ColorType colorType) const;
  bool IsOnlyLockList(ColorType colorType) const;

  /// How many cells follow this one in the answer; 0 for one that is on no path.
  int GetGridLimitNum(int index) const;

  bool IsArrowGrid(int index) const { return _model.lstArrow.contains(index); }
  std::optional<ArrowType> ArrowAt(int index) const;
  /// Whether the arrows let a path whose head is `lastPoint` go on to `nextPoint`, or back.
  bool IsArrowRight(const PointStruct& lastPoint, const PointStruct& nextPoint) const;

 private:
  bool Passes(ColorType colorType, const LevelList<int>& cells) const;
};

}  // namespace cabinet::colorfill
