#pragma once

namespace cabinet {

/// Coins that the player has earned, but is given only after an animation or a tap. They are noted
/// in the save meanwhile, so that they are not lost if the app ends first.
class PromisedCoins {
 public:
  /// Pays what the last run of the app promised and never gave.
  static void PayLeftovers();

  int Count() const { return _count; }
  void Add(int count);
  /// Withdraws them all, for the caller to pay.
  [[nodiscard]] int Take();

 private:
  int _count = 0;
};

}  // namespace cabinet
