#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/sudoku/rules/sudoku.h"
#include "platform/base/singleton.h"

namespace cabinet::sudoku {

/// A cell that the player has filled or marked.
struct SudokuPlayRecordNode {
  int index = 0;
  int num = 0;
  /// Stored as "strCandidate": the digits joined by commas.
  Digits candidates;
};

/// An unfinished game.
struct SudokuPlayRecord {
  /// Puts the player's digits and marks back, as they were, on the level's untouched board.
  void Restore(Sudoku& sudoku) const;

  int iLevel = 0;
  int iStage = 0;
  /// In seconds.
  int iUseTime = 0;
  int iUseTipsCnt = 0;
  int resetCount = 0;
  std::vector<SudokuPlayRecordNode> nodes;
};

/// The game's preferences: one unfinished game for each stage, and the tutorial flag.
class SudokuModel : public Singleton<SudokuModel> {
 public:
  static std::string GetPlayRecordKey(int level, int stage);

  void SavePlayRecord(const Sudoku& sudoku, int level, int stage, int useTime, int useTipsCnt,
                      int resetCount);
  /// The stage's record, if it has one. One that cannot be read, or does not fit the stage's
  /// `sudoku`, is logged and deleted.
  std::optional<SudokuPlayRecord> GetSudokuPlayRecord(int level, int stage, const Sudoku& sudoku);
  void RmovePlayRecord(int level, int stage);

  bool HasRunGuide() const;
  void SetGuided();
};

}  // namespace cabinet::sudoku
