#pragma once

#include <stop_token>

#include "games/mazes/moonie/rules/moonie_play.h"

namespace cabinet::moonie {

/// Searches for slides that paint all that is left of a level. It first takes the best run of
/// slides that each paint something, then fetches what that run missed, one cell at a time.
///
/// It takes exponential time, and may give up on a level that can be won another way. It works on
/// its own copy of the play, so any thread may run it.
class AutomaticFindPath {
 public:
  struct Result {
    /// From the ball's cell; as far as the search came when it failed or was stopped.
    Path path;
    /// The cell that it failed to reach.
    std::optional<Cell> unreached;
  };

  /// A cell is fetched by the shortest way of fewer than `shortLimit` cells, or else the first
  /// found.
  AutomaticFindPath(MooniePlay play, std::size_t shortLimit, std::stop_token stop = {});

  Result Run();

 private:
  /// A path being tried, with how often it passes each cell.
  class Trial {
   public:
    Trial(const MoonieLevelData& level, Cell start);
    bool Passes(Cell cell) const { return _visits[_level.IndexOf(cell)] > 0; }
    /// Both leave out the slide's first cell, which is the path's last.
    void Push(const Path& slide);
    void Pop(const Path& slide);

    Path path;

   private:
    const MoonieLevelData& _level;
    std::vector<int> _visits;
  };

  /// Tries every run of slides that each paint something, and keeps the first that paints most.
  void StartFindPathHint(Trial& trial, int painted);
  /// Takes that run, and completes it.
  Result WaitFoTime();
  /// Fetches the cells that are left, and gives the first that it cannot.
  std::optional<Cell> CheckFind();
  void FindPathPos(Trial& trial, Cell target);
  bool CanEverPass(Cell from, Cell target) const;
  void Follow(const Path& path);

  MooniePlay _play;
  std::size_t _shortLimit;
  std::stop_token _stop;
  /// The best candidate of the current phase, and how many cells it paints in the first.
  Path _best;
  int _bestCount = -1;
  Path _lisMovePath;
  /// The floor still to paint, column by column.
  std::vector<Cell> _lisHintNoShowLattice;
};

}  // namespace cabinet::moonie
