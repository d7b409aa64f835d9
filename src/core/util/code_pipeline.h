#pragma once

#include "platform/base/delegate.h"

/// Spreads queued work over frames: first in, first out, within a budget for each frame.
namespace cabinet::CodePipeline {

inline constexpr float PROCESS_DUR_SEC = 0.016f;

/// Starts the work, on `Core`. Only the first call does anything.
void Init();
void Push4Invoke(Action callee);

}  // namespace cabinet::CodePipeline
