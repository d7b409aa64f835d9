#pragma once

namespace cabinet::gear {

/// The entry object of `GEAR`, which has rules but no play window yet.
class GearManager {
 public:
  /// Loads the selected level into the model. One that is missing or malformed is logged.
  void Init();
  void Dispose();
};

}  // namespace cabinet::gear
