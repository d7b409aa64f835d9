#pragma once

namespace cabinet::flow {

/// The entry object of `FLOW` and `FLOW_EXTEND`. It holds nothing between entries.
class FlowManager {
 public:
  /// Loads the selected level and opens the window for its kind of board. A level that is missing
  /// or malformed is logged, and opens nothing.
  void Init();
};

}  // namespace cabinet::flow
