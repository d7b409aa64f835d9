/*
 * Starts a level and reports changes of the tip count.
 */
#include "games/lines/oneline/rules/one_line_model.h"

namespace cabinet::oneline {

void OneLineModel::InitStageData(PathData data) {
  pathData = std::move(data);
  oldTipCount = 0;
  SetTipCount(0);
}

void OneLineModel::SetTipCount(int count) {
  // The new count is stored before the event goes out, so listeners can compare it with the old
  // one.
  SendEvent(OneLineEvent::TIP_COUNT_UPDATE, std::exchange(_tipCount, count));
}

}  // namespace cabinet::oneline
