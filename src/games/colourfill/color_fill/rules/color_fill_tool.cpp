/*
 * Answers questions about keys, locks, arrows and number cells from the level's lists and the
 * stored answer paths. Arrow queries read the map that SetArrowTip fills, so that has to run after
 * a level change and before them.
 */
#include "games/colourfill/color_fill/rules/color_fill_tool.h"

#include "games/colourfill/color_fill/rules/arrows.h"

namespace cabinet::colorfill {

void ColorFillTool::SetColorTipOrder() {
  FillTool::SetColorTipOrder();
  // Hints draw colours in this order, so keys are reached before the locks that need them. The
  // stable sort keeps the base order among colours of equal rank.
  std::ranges::stable_sort(_model.lstTipOrder, {}, [this](ColorType color) {
    return IsOnlyKeyList(color) ? 0 : IsKeyAndLockList(color) ? 1 : IsOnlyLockList(color) ? 2 : 3;
  });
}

void ColorFillTool::SetArrowTip() {
  _model.lstArrow.clear();
  for (const Arrow& arrow : Listed(_model.levelData.lstArrowList)) {
    // Should a cell be listed twice, the later arrow replaces the earlier.
    _model.lstArrow[arrow.idx] = arrow;
  }
}

// A colour without an answer passes through nothing, and so ends up in the last rank.
bool ColorFillTool::Passes(ColorType colorType, const LevelList<int>& cells) const {
  const PointPath* answer = _model.lstColorPointTip.Find(colorType);
  return answer && std::ranges::any_of(*answer, [&](const PointStruct* point) {
           return IsListed(cells, point->idx);
         });
}

bool ColorFillTool::IsOnlyKeyList(ColorType colorType) const {
  const LevelData& level = _model.levelData;
  return Passes(colorType, level.lstKeys) && !Passes(colorType, level.lstLocks);
}

bool ColorFillTool::IsKeyAndLockList(ColorType colorType) const {
  const LevelData& level = _model.levelData;
  return Passes(colorType, level.lstKeys) && Passes(colorType, level.lstLocks);
}

bool ColorFillTool::IsOnlyLockList(ColorType colorType) const {
  const LevelData& level = _model.levelData;
  return !Passes(colorType, level.lstKeys) && Passes(colorType, level.lstLocks);
}

int ColorFillTool::GetGridLimitNum(int index) const {
  if (index < 0 || index >= std::ssize(_model.lstGridPointTip)) return 0;
  int following = 0;
  // Follows the answer's links to its end: the third cell of six gives 3, the last gives 0.
  for (auto* point = _model.lstGridPointTip[index].nextPoint; point; point = point->nextPoint) {
    ++following;
  }
  return following;
}

std::optional<ArrowType> ColorFillTool::ArrowAt(int index) const {
  return IsArrowGrid(index) ? std::optional(_model.lstArrow.at(index).dir) : std::nullopt;
}

bool ColorFillTool::IsArrowRight(const PointStruct& lastPoint, const PointStruct& nextPoint) const {
  // Going back one cell is allowed whatever the arrows say. This compares addresses, so both
  // points must be the board's own cells, not copies.
  return lastPoint.lastPoint == &nextPoint ||
         DoArrowsAllow(ArrowAt(lastPoint.idx), ArrowAt(nextPoint.idx),
                       nextPoint.Place() - lastPoint.Place());
}

}  // namespace cabinet::colorfill
