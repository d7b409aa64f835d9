#pragma once

#include "games/pipes/flow/rules/flow_level.h"
#include "platform/base/singleton.h"

namespace cabinet::flow {

/// Hands the level from the loader to the play window.
struct FlowModel : Singleton<FlowModel> {
  /// The level loaded last.
  FlowLevelData levelData;
};

}  // namespace cabinet::flow
