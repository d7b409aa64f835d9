#pragma once

#include <map>
#include <string>

#include "games/pipes/plumber/editor/plumber_editor_model.h"
#include "platform/base/singleton.h"

namespace cabinet::plumber {

/// What a board is made of, counted by cell.
struct MapInfo {
  int straight = 0, doubleStraight = 0, kneed = 0, doubleKneed = 0, tmode = 0;
  std::map<PipeColor, int> start, end;

  /// The counts of each kind, their sum and the difficulty of a board `steps` from its answer.
  std::string Summary(int steps, std::string_view separator) const;
};

/// The editor's operations on `PlumberEditorModel::inst()`. The answer that they go by is the one
/// loaded into `PlumberModel::inst()`.
class PlumberEditorTool : public Singleton<PlumberEditorTool> {
 public:
  /// The levels that the batch operations walk.
  static constexpr int MODE_COUNT = 10;
  static constexpr int LEVEL_COUNT = 40;

  /// Turns a painted cell of any kind a quarter turn, for good.
  void RotatePipe(int index);
  /// Exchanges two cells' contents. The sources are found again by the next test.
  void SwapPipeModelIndex(int index1, int index2);
  /// Turns every ordinary cell at random.
  void Shuffle();
  /// Turns every ordinary cell a quarter turn, one way or the other.
  void ShuffleSP();

  /// The fewest taps that bring the board to the answer, or −1 when no answer is loaded.
  int AnswerStep();
  /// Turns the board to the answer, leaving its default rotations as they are.
  void SetAnswer();
  MapInfo CountPipes() const;

  /// Erases the board and loads the saved level `modeNum`, `levelNum` and its answer. False when
  /// there is no such level.
  bool LoadLevel();
  void LoadAnswer();

  /// Loads every level, and writes a line of measurements for each to "stepData.txt".
  [[nodiscard]] bool CreateAnswerStepData();
  /// Loads levels 1 to 39 of every mode and saves again those that load. False when a write fails.
  [[nodiscard]] bool ReCreateLevelInfo();
  /// Records and saves the answer of the level that a file name such as "1_5" or "1_5_answer"
  /// stands for, and gives the message line. A level that does not load is left alone.
  std::string AnswerLevelNamed(std::string_view name);

 private:
  void TurnOrdinaryCells(int (*drawAngle)());
  std::string StepLine();

  PlumberEditorModel& _editorModel = PlumberEditorModel::inst();
};

/// The message line for a level that does not load.
inline constexpr std::string_view NO_SUCH_LEVEL = "没查到该关地图";

}  // namespace cabinet::plumber
