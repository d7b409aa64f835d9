#pragma once

#include "core/model_base.h"
#include "games/lines/oneline/rules/path_data.h"
#include "platform/base/singleton.h"

namespace cabinet::oneline {

enum class OneLineEvent {
  /// With the count before, an `int`.
  TIP_COUNT_UPDATE,
};

/// The level being shown, and how much of its answer the tips have given away.
class OneLineModel : public ModelBase, public Singleton<OneLineModel> {
 public:
  /// Begins a level, with no tips.
  void InitStageData(PathData data);

  /// How many entries of the answer are revealed. It may exceed the answer's length.
  int tipCount() const { return _tipCount; }
  void SetTipCount(int count);

  PathData pathData;
  /// How many entries of the answer are drawn again after a reset.
  int oldTipCount = 0;

 private:
  int _tipCount = 0;
};

}  // namespace cabinet::oneline
