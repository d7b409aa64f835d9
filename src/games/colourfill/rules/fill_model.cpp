/*
 * Loads one level at a time: SetLevelData wipes the last one's state, copies the new one, and
 * fills the answer's board and paths from that copy.
 */
#include "games/colourfill/rules/fill_model.h"

#include "games/colourfill/rules/color_fill_load_tool.h"
#include "platform/base/log.h"

namespace cabinet::colorfill {

void FillModel::SetLevelData(const LevelData* _levelData) {
  if (!_levelData) return Log::Warning("没有关卡数据");
  InitData();
  levelData = *_levelData;
  ColorFillLoadTool::CreatePointList(levelData, lstGridPointTip, lstColorPointTip);
  lstGridPoint = EmptyBoard(levelData);
}

// Boards and paths are cleared together, because the paths hold pointers into the boards.
void FillModel::InitData() {
  lstGridPoint.clear();
  lstColorPoint.clear();
  lstGridPointTip.clear();
  lstColorPointTip.clear();
  lstTipOrder.clear();
  tipStep = 0;
  isCanTouch = true;
}

PointStruct* FillModel::GetPointStruct(int index) {
  return index >= 0 && index < std::ssize(lstGridPoint) ? &lstGridPoint[index] : nullptr;
}

}  // namespace cabinet::colorfill
