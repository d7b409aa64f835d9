#pragma once

#include "platform/base/handle.h"

namespace cabinet::oneline {

/// The way into `ONE_LINE` and `ONE_LINE_EXTEND`.
class OneLineManager : public Tracked {
 public:
  /// Opens the play window on the selected level.
  void Start();

 private:
  void ShowLevel();
};

}  // namespace cabinet::oneline
