/*
 * Carries out the editor's operations on the board: turning, swapping and shuffling cells,
 * measuring the distance to the answer, and loading or rewriting levels singly or in batches.
 * Loading goes through PlumberModel, whose board the editor model then binds, so both share the
 * same pipes. The answer stays in PlumberModel, where AnswerStep and SetAnswer read it. The batch
 * operations reuse modeNum and levelNum of the editor model, and leave them at the last level
 * visited.
 */
#include "games/pipes/plumber/editor/plumber_editor_tool.h"

#include <algorithm>

#include "core/editor_files.h"
#include "games/pipes/plumber/rules/plumber_load_tool.h"
#include "games/pipes/plumber/rules/plumber_model.h"
#include "games/pipes/plumber/rules/plumber_solver.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "progress/game_slt_info.h"

namespace cabinet::plumber {
namespace {

// Also resets the default rotation, unlike SetAnswer, which turns the pipes alone.
void TurnForGood(CellPipes cell, int angle) {
  for (const PipePtr& pipe : cell) {
    pipe->RotatePipe(angle);
    pipe->SetDefaultRotation();
  }
}

// The cast drops the fraction, so the upper bound stops short of the next whole number: Draw(0,
// 3.9f) gives 0 to 3, and Draw(1, 2.9f) gives 1 or 2.
int Draw(float min, float max) { return static_cast<int>(Instance<Random>().Range(min, max)); }

int TapsTo(CellPipes cell, int rotation) {
  const int angle = TurnBetween(cell.front()->Rotation(), rotation);
  // A straight looks the same after 180 degrees, so an angle of 270 costs 270 % 180 / 90 = 1 tap.
  // A crossed pair looks the same after every quarter turn and costs none.
  if (cell.front()->pipeType == PipeType::STRAIGHT) return cell.size() == 1 ? angle % 180 / 90 : 0;
  // Either pipe of a pair may serve the route: if the front needs 270 degrees and the back 90, one
  // tap is enough. In a single cell front and back are the same pipe.
  return std::min(angle, TurnBetween(cell.back()->Rotation(), rotation)) / 90;
}

}  // namespace

std::string MapInfo::Summary(int steps, std::string_view separator) const {
  // Argument 0 is the separator. With 5 steps, 3 knees, 1 double knee and 2 T-pieces, DIF is 5 + 3
  // + 2 * (1 + 2) = 14; straights add nothing of their own.
  return fmt::format("S:{1}{0}DS:{2}{0}K:{3}{0}DK:{4}{0}T:{5}{0}ALL:{6}{0}DIF:{7}", separator,
                     straight, doubleStraight, kneed, doubleKneed, tmode,
                     straight + doubleStraight + kneed + doubleKneed + tmode,
                     steps + kneed + 2 * (doubleKneed + tmode));
}

void PlumberEditorTool::RotatePipe(int index) {
  TurnForGood(_editorModel.GetPipeModel(index), PlumberDefine::ROTETION_PER_CLICK);
}

void PlumberEditorTool::SwapPipeModelIndex(int index1, int index2) {
  for (auto& [index, cell] : _editorModel.pipes) {
    if (index != index1 && index != index2) continue;
    // Rewriting the key moves the whole cell, so the swap also works when one of the two is empty.
    // The entries are no longer in index order, and starts is not touched, so UpdateMapAndTest has
    // to follow.
    index = index == index1 ? index2 : index1;
    for (const PipePtr& pipe : cell) pipe->indexInMap = index;
  }
}

void PlumberEditorTool::Shuffle() {
  TurnOrdinaryCells([] { return 90 * Draw(0, 3.9f); });
}

void PlumberEditorTool::ShuffleSP() {
  // An angle of 0 is never drawn, whereas Shuffle may leave a cell as it was.
  TurnOrdinaryCells([] { return Draw(1, 2.9f) == 1 ? 90 : 270; });
}

void PlumberEditorTool::TurnOrdinaryCells(int (*drawAngle)()) {
  for (const auto& [index, cell] : _editorModel.pipes) {
    // One angle is drawn for the whole cell, so the two pipes of a pair keep their position to
    // each other.
    if (IsOrdinary(cell.front()->pipeType)) TurnForGood(cell, drawAngle());
  }
}

int PlumberEditorTool::AnswerStep() {
  const auto& routes = PlumberModel::inst().answerPathList;
  if (routes.empty()) return -1;
  std::map<int, int> taps;
  for (const auto& [nodes] : routes) {
    for (const auto& [position, rotation] : nodes) {
      const CellPipes cell = _editorModel.GetPipeModel(position);
      if (cell.empty()) continue;
      const int needed = TapsTo(cell, rotation);
      // Routes may share a cell, which must count once. The first visit stores its taps and later
      // ones can only lower them, so needs of 3 and 1 add 1 to the sum.
      int& fewest = taps.try_emplace(position, needed).first->second;
      fewest = std::min(fewest, needed);
    }
  }
  _editorModel.steps = 0;
  for (const auto& [position, count] : taps) _editorModel.steps += count;
  return _editorModel.steps;
}

void PlumberEditorTool::SetAnswer() {
  for (const auto& [nodes] : PlumberModel::inst().answerPathList) {
    for (const auto& [position, rotation] : nodes) {
      const CellPipes cell = _editorModel.GetPipeModel(position);
      if (cell.empty()) continue;
      int angle = TurnBetween(cell.front()->Rotation(), rotation);
      // A crossed pair of straights never needs turning, and a pair of knees looks the same after
      // 180 degrees. When two routes ask a knee pair for 90 and 270, the first turns it and the
      // second, now 180 away, leaves it alone.
      if (cell.size() == 2 && (cell.front()->pipeType != PipeType::KNEED || angle == 180))
        angle = 0;
      for (const PipePtr& pipe : cell) pipe->RotatePipe(angle);
    }
  }
}

MapInfo PlumberEditorTool::CountPipes() const {
  MapInfo info;
  for (const auto& [index, cell] : _editorModel.pipes) {
    const PipeModel& first = *cell.front();
    switch (first.pipeType) {
      // The conditional yields the counter itself, so a cell with two pipes adds 1 to the double
      // count and nothing to the single one.
      case PipeType::STRAIGHT: ++(cell.size() == 1 ? info.straight : info.doubleStraight); break;
      case PipeType::KNEED: ++(cell.size() == 1 ? info.kneed : info.doubleKneed); break;
      case PipeType::TMODE: ++info.tmode; break;
      case PipeType::START: ++info.start[first.Color()]; break;
      case PipeType::END: ++info.end[first.Color()]; break;
      case PipeType::DEFAULT: break;
    }
  }
  return info;
}

bool PlumberEditorTool::LoadLevel() {
  // Everything is cleared before the file is read, so a level that does not load leaves an empty
  // board.
  _editorModel.ClearMapInfo();
  PlumberModel::inst().ClearInfo();
  PlumberSolver::Inst().ClearMap();
  const auto level = PlumberLoadTool::LoadLevelFromRes(_editorModel.modeNum, _editorModel.levelNum);
  if (!level) return false;
  PlumberModel::inst().InitMap(*level);
  // Binding copies what PlumberModel holds, so it has to come after InitMap. A missing answer does
  // not make the load fail.
  _editorModel.BindEditorMap();
  LoadAnswer();
  return true;
}

void PlumberEditorTool::LoadAnswer() {
  if (auto answer =
          PlumberLoadTool::LoadAnswerFromRes(_editorModel.modeNum, _editorModel.levelNum)) {
    PlumberModel::inst().InitAnswer(*answer);
  }
}

bool PlumberEditorTool::CreateAnswerStepData() {
  std::string table;
  for (int mode = 1; mode <= MODE_COUNT; ++mode) {
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
      _editorModel.modeNum = mode;
      _editorModel.levelNum = level;
      // The result is not tested: a level that does not load still gets its line, counted over an
      // empty board. The table therefore has 10 * 40 = 400 lines.
      LoadLevel();
      table += StepLine();
    }
  }
  return EditorFiles::Write("stepData.txt", table);
}

std::string PlumberEditorTool::StepLine() {
  using enum PipeColor;
  const int steps = AnswerStep();
  MapInfo info = CountPipes();
  std::string line =
      fmt::format("{}\t{}\t{}", LevelKey(_editorModel.modeNum, _editorModel.levelNum), steps,
                  info.Summary(steps, "\t"));
  for (PipeColor color : {RED, BLUE, GREEN}) {
    // Indexing adds a 0 for a colour that the board lacks, so each line has the same columns. This
    // is why info is not const.
    line += fmt::format("\t{}_S:{}", color, info.start[color]);
  }
  for (PipeColor color : {RED, BLUE, GREEN, PURPLE, YELLOW, CYAN}) {
    line += fmt::format("\t{}_E:{}", color, info.end[color]);
  }
  return line + "\r\n";
}

bool PlumberEditorTool::ReCreateLevelInfo() {
  bool isAllSaved = true;
  for (int mode = 1; mode <= MODE_COUNT; ++mode) {
    for (int level = 1; level < LEVEL_COUNT; ++level) {
      _editorModel.modeNum = mode;
      _editorModel.levelNum = level;
      // A level that does not load is skipped without counting as a failure, and a failed write
      // does not stop the walk.
      if (LoadLevel() && !_editorModel.CreateLevelData()) isAllSaved = false;
    }
  }
  return isAllSaved;
}

std::string PlumberEditorTool::AnswerLevelNamed(std::string_view name) {
  const auto parts = Split(name, '_');
  const auto mode = ParseNumber<int>(parts.front());
  // Only the first two parts matter: "1_5_answer" gives mode 1 and level 5, and the rest is
  // ignored.
  const auto level = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
  if (!mode || !level) return std::string(NO_SUCH_LEVEL);
  _editorModel.modeNum = *mode;
  _editorModel.levelNum = *level;
  if (!LoadLevel()) return std::string(NO_SUCH_LEVEL);

  // Without this, routes collected from an earlier level would be saved with this one.
  _editorModel.ClearAnswer();
  _editorModel.TestResult();
  return _editorModel.CreateAnswerData();
}

}  // namespace cabinet::plumber
