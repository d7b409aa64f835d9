/*
 * Works out what a hint in fill-in-one-line redraws, and which levels show the guide. `BeginHint`
 * rebuilds the board from the answer up to a known place, and each `AddHintCell` then extends the
 * hinted snake by one cell.
 */
#include "games/colourfill/fill_one_line/rules/fill_one_line_play.h"

#include <algorithm>
#include <utility>

#include "games/colourfill/fill_one_line/rules/fill_one_line_define.h"
#include "platform/base/format.h"

namespace cabinet::colorfill {

bool IsGuideLevel(GameName game, const LevelData& level) {
  const std::string key = fmt::format("{}_{}_{}", static_cast<int>(game), level.level, level.stage);
  return std::ranges::count(FillOneLineDefine::GUIDE_LEVEL_LIST, key) > 0;
}

bool LacksGuidePath(GameName game, const LevelData& level) {
  return IsGuideLevel(game, level) &&
         std::ranges::count(level.lstGridData, ColorType::BLACK, &Grid::colorType) == 0;
}

int FillOneLinePlay::MatchedPlace(ColorType color) const {
  const PointPath& drawn = _model.lstColorPoint[color];
  const auto parting = std::ranges::mismatch(drawn, _model.lstColorPointTip[color], {},
                                             &PointStruct::idx, &PointStruct::idx);
  // If the player drew 4, 5, 6, 9 and the answer runs 4, 5, 6, 7, the paths part at place 3 and
  // this gives 2. An empty path, or a wrong first cell, gives -1.
  return static_cast<int>(parting.in1 - drawn.begin()) - 1;
}

int FillOneLinePlay::BeginHint() {
  const auto& order = _model.lstTipOrder;
  const auto snake = std::ranges::find_if(
      order, [this](ColorType color) { return !_tool.IsColorComplete(color); });
  if (snake == order.end()) return 0;
  int& hinted = _snakeModel.tipGridCount;
  // The stored place belongs to one snake, so it starts over when another becomes the hinted one.
  if (std::exchange(_hintedColor, *snake) != *snake) hinted = 0;

  const int last = _tool.GetColorInitLength(*snake) - 1;
  // Read before `ClearAllColor` wipes the player's path. The cap at `last - 1` leaves a cell to
  // add. For 12 cells matched up to place 2, `reach` is 2, `hinted` becomes 7 and 5 calls remain;
  // from place 7 the next hint stops at 11, after 4 calls.
  const int reach = std::min(std::max(MatchedPlace(*snake), hinted), last - 1);
  hinted = std::min(reach + FillOneLineDefine::ONCE_TIP_GRID_COUNT, last);

  ClearAllColor();
  for (ColorType finished : std::span(order.begin(), snake)) {
    DrawAnswer(finished, _tool.GetColorInitLength(finished) - 1);
  }
  DrawAnswer(*snake, reach);
  return hinted - reach;
}

void FillOneLinePlay::AddHintCell() {
  // Places count from 0, so the number of cells already drawn is the place of the next one.
  DrawAnswer(_hintedColor, _tool.GetColorCurrCount(_hintedColor));
}

}  // namespace cabinet::colorfill
