#pragma once

#include <memory>

#include "levels/kit.h"

/// Playing levels by touch in the real app. Failures throw a `DataError`.
namespace cabinet::levels {

/// Wins the open level, which must be untouched, by its kit's touches. The daily reward is put off
/// if it is in the way. Returns once the win is recorded or, for a level that had been won before,
/// once the level-complete window is open.
void Solve(Driver& driver);

/// Plays level after level in an app of its own, on a scratch save.
class Player {
 public:
  explicit Player(std::filesystem::path assets);
  ~Player();

  /// Enters the level and wins it. An error in the log meanwhile is a failure too.
  void Win(const Level& level);

 private:
  std::filesystem::path _assets;
  std::unique_ptr<Driver> _driver;
};

}  // namespace cabinet::levels
