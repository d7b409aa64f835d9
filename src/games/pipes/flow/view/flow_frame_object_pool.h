#pragma once

#include "core/obj_pool.h"
#include "platform/base/handle.h"
#include "platform/base/singleton.h"

namespace cabinet::UI::Flow {
class UIFlowGridFrame;
}

namespace cabinet::flow {

/// Keeps cell frames from one board to the next, until the app restarts.
class FlowFrameObjectPool : public Tracked, public Singleton<FlowFrameObjectPool> {
 public:
  FlowFrameObjectPool();

  /// A frame that shows nothing but its empty cell.
  UI::Flow::UIFlowGridFrame* Get() { return _gridFramePool.Get(); }
  /// Takes the frame off its parent, and ends what it is playing.
  void Store(UI::Flow::UIFlowGridFrame* frame);
  /// Disposes every stored frame.
  void Dispose();

 private:
  ObjPool<UI::Flow::UIFlowGridFrame*> _gridFramePool;
};

}  // namespace cabinet::flow
