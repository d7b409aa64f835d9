#pragma once

#include "games/mazes/maze_dash/rules/model_tool.h"

namespace cabinet::maze_dash {

/// A state of play in which every swipe so far is left in the snakes' pending cells.
struct Position {
  MazeDashModelTool::Players snakes;
  std::vector<int> items;

  static Position StartOf(const MazeDashModel& model) {
    return {model.lstPlayerModel, model.lstItem};
  }
};

/// What a player can tell about a position at a glance.
struct Outlook {
  /// The cells still to fill.
  int open = 0;
  /// Those of them that no head can get to.
  int cutOff = 0;
  /// The dead ends beyond the one in which each snake may finish.
  int spareEnds = 0;

  static Outlook Of(const MazeDashModel& model, const Position& position);
  bool IsLost() const { return cutOff > 0 || spareEnds > 0; }
};

struct Rating {
  /// The chance that a player wins who swipes at random but never into a position that is
  /// plainly lost.
  double chance = 0;
  int solutions = 0;
  AnswerStack shortest;

  /// Nothing when the level cannot be won, or has too many lines of play to follow.
  static std::optional<Rating> Of(MazeDashModel& model);
  /// The coin tosses that such a player must get right, and a little for each swipe.
  double Difficulty() const;
};

}  // namespace cabinet::maze_dash
