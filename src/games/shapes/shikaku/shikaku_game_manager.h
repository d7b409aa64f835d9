#pragma once

namespace cabinet::shikaku {

/// The entry object of `SHIKAKU`, which has rules but no play window yet.
class ShikakuGameManager {
 public:
  /// Loads the shape table, the first time, and the selected level into the model. When either is
  /// missing or malformed, that is logged and the game is not entered.
  void Init();
  void Dispose();

 private:
  bool LoadShapeData();
};

}  // namespace cabinet::shikaku
