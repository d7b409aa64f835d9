/*
 * Rates a solving time by comparing it with two limits, in seconds, that are looked up by mode.
 */
#include "games/sudoku/rules/stars.h"

namespace cabinet::sudoku {
namespace {

struct Limits {
  int threeStars, twoStars;
};

/// By mode.
constexpr Limits LIMITS[] = {{300, 900}, {600, 1800}, {900, 1800}, {1200, 2400}};

}  // namespace

int GetGameStar(GameMode mode, int seconds) {
  if (mode > GameMode::ELITE) return 1;
  // The limits are inclusive: with 300 and 900, 300 seconds earn three stars, 301 earn two and 901
  // earn one.
  if (seconds <= GetStarNeedTime(mode, 3)) return 3;
  return seconds <= GetStarNeedTime(mode, 2) ? 2 : 1;
}

int GetStarNeedTime(GameMode mode, int star) {
  // Must come before the lookup, which uses the mode as an index into the table.
  if (mode > GameMode::ELITE) return 1;
  const Limits& limits = LIMITS[static_cast<int>(mode)];
  return star >= 3 ? limits.threeStars : limits.twoStars;
}

}  // namespace cabinet::sudoku
