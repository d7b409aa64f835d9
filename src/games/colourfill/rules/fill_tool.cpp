/*
 * Lays the starts and measures progress by counting cells: what remains of a colour is its
 * answer's length less its drawn length, start included. An answer of 5 cells with 3 drawn leaves
 * 2, and the level is complete once nothing remains of any colour in the answer.
 */
#include "games/colourfill/rules/fill_tool.h"

namespace cabinet::colorfill {
namespace {

int LengthOf(const ColorPaths& paths, ColorType color) {
  const PointPath* path = paths.Find(color);
  return path ? static_cast<int>(path->size()) : 0;
}

}  // namespace

void FillTool::SetStartPoint() {
  // InsertColorToList appends, so the old cells must go first for the start to be the front of its
  // path.
  for (auto& [color, path] : _model.lstColorPoint) {
    while (!path.empty()) RemoveHead(path);
  }
  for (const auto& [color, answer] : _model.lstColorPointTip) {
    InsertColorToList(_model.lstColorPoint, color, _model.lstGridPoint[GetFirstPoint(answer)->idx]);
  }
}

void FillTool::SetColorTipOrder() {
  _model.lstTipOrder = _model.lstColorPointTip.Keys();
  // NONE stands for blocked cells, so it is no colour to hint at.
  std::erase(_model.lstTipOrder, ColorType::NONE);
}

int FillTool::GetColorInitLength(ColorType colorType) const {
  return LengthOf(_model.lstColorPointTip, colorType);
}

int FillTool::GetColorCurrCount(ColorType colorType) const {
  return LengthOf(_model.lstColorPoint, colorType);
}

int FillTool::GetColorRemainLength(ColorType colorType) const {
  return GetColorInitLength(colorType) - GetColorCurrCount(colorType);
}

bool FillTool::IsCompleteLevel() const {
  return std::ranges::all_of(_model.lstColorPointTip,
                             [this](const auto& entry) { return IsColorComplete(entry.first); });
}

}  // namespace cabinet::colorfill
