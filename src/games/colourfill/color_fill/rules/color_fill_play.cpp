/*
 * Adds colour fill's own rules to the shared play: a move has to suit the tutorial's step, locks,
 * arrows and number cells. Hints wipe the board and replay the answers from the first colour up to
 * the current count, so a hint does not build on what the player drew.
 */
#include "games/colourfill/color_fill/rules/color_fill_play.h"

namespace cabinet::colorfill {

// Files the arrows of the level that the model holds now, so the level must be in place before a
// play is made.
ColorFillPlay::ColorFillPlay(ColorFillTool& tool) : FillPlay(tool), _colorFillTool(tool) {
  tool.SetArrowTip();
}

bool ColorFillPlay::CanSelect(const PointStruct& point) const {
  return FillPlay::CanSelect(point) && (!GuideStep() || GuideStep()->guideColor == point.colorType);
}

// The remaining length before the move still includes the cell itself, hence the 1. In an answer
// of six cells, the third has 3 after it, so the path may enter with 4 to go.
bool ColorFillPlay::IsLimitNumRight(const PointStruct& pointStruct) const {
  return !_model.levelData.IsLimitNumGrid(pointStruct.idx) ||
         _tool.GetColorRemainLength(_selectGridPoint->colorType) ==
             _colorFillTool.GetGridLimitNum(pointStruct.idx) + 1;
}

bool ColorFillPlay::AreMarksRight(const PointStruct& point) const {
  if (GuideStep() && _model.lstGridPointTip[point.idx].colorType != _selectGridPoint->colorType) {
    return false;
  }
  if (_model.levelData.IsLockGrid(point.idx) && !_isOpenLock) return false;
  return _colorFillTool.IsArrowRight(*_selectGridPoint, point) && IsLimitNumRight(point);
}

void ColorFillPlay::Hint() {
  ClearAllColor();
  if (SetTipGrid()) ++_model.tipStep;
}

bool ColorFillPlay::SetTipGrid() {
  // A colour of one cell has nothing to show, and must not use up a hint.
  std::vector<ColorType> order = _model.lstTipOrder;
  std::erase_if(order, [this](ColorType color) { return _tool.GetColorInitLength(color) < 2; });

  auto& waiting = _waitContinueHintColor;
  for (int step = 0; step <= _model.tipStep; ++step) {
    // Past the end of the order, colours that stopped short get another turn, now that later
    // colours have been drawn. With three colours and the first one stuck, step 3 draws the first
    // again.
    if (step == std::ssize(order)) {
      if (waiting.empty()) return false;
      order.push_back(waiting.front());
      waiting.erase(waiting.begin());
    }
    const ColorType color = order[step];
    DrawAnswer(color, _tool.GetColorInitLength(color) - 1);
    // The queue outlives a single hint and the replay meets the same stuck colour again, so it is
    // added just once.
    if (!_tool.IsColorComplete(color) && std::ranges::count(waiting, color) == 0) {
      waiting.push_back(color);
    }
  }
  return true;
}

void ColorFillPlay::Reset() {
  FillPlay::Reset();
  ClearWaitHintList();
}

const ColorFillGuideStruct* ColorFillPlay::GuideStep() const {
  return currGuideIndex < 0 ? nullptr : &(*_model.levelData.lstGuide)[currGuideIndex];
}

// Searches from the first step each time, so a colour that has been broken since brings its
// earlier step back.
bool ColorFillPlay::AdvanceGuide() {
  const auto steps = Listed(_model.levelData.lstGuide);
  const auto step = std::ranges::find_if(
      steps, [this](const auto& listed) { return !_tool.IsColorComplete(listed.guideColor); });
  if (step == steps.end()) return false;
  currGuideIndex = static_cast<int>(step - steps.begin());
  return true;
}

}  // namespace cabinet::colorfill
