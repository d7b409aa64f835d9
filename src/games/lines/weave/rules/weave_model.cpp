/*
 * Keeps the state of a weave level and applies its rules. Figures are lists of line ids, and a
 * move replaces some ids by others through `Replace`, which keeps the mirrored figure in step.
 * `AddLine` does not test a move, so `CanAddLine` has to be asked first. Each move is recorded
 * with the ids it removed and added, and `UndoOnce` swaps the two. Tips force the first `tipStep`
 * moves of the solution, of which `tipOperationStep` are already made. `Init` needs `levelData` to
 * be filled in.
 */
#include "games/lines/weave/rules/weave_model.h"

#include <algorithm>

#include "games/lines/weave/rules/weave_geometry.h"
#include "platform/base/random.h"
#include "progress/game_slt_info.h"

namespace cabinet::weave {

using namespace WeaveLineDefine;

void WeaveLineModel::Init() {
  _lstGoalSegment = MergeSegments(levelData.lstGoalLine);
  RandomColorList();
  _dicLine.clear();
  _activeLineGroup = 0;
  _selectLineIndex.reset();
  _isComplete = false;
  waitFixedPointIndex.reset();

  lstShowLine.assign(GroupCount(), {});
  std::vector<int> ids;
  for (Line line : levelData.lstInitLine) ids.push_back(GetLineId(line));
  // This also fills the mirrored figure of a `COPY` level, while the second figure of a `DOUBLE`
  // level stays empty.
  Replace(0, {}, ids);

  lstOperationModel.clear();
  tipOperationStep = 0;
  // In a tutorial the whole solution is forced from the start.
  tipStep = IsGuideLevel() ? static_cast<int>(levelData.lstTips.size()) : 0;
}

void WeaveLineModel::Dispose() {
  *this = WeaveLineModel();
  ModelBase::Dispose();
}

bool WeaveLineModel::IsGuideLevel() const {
  return std::ranges::count(LST_GUIDE_LEVEL, GameSltInfo::inst().Key()) > 0;
}

int WeaveLineModel::GroupCount() const {
  return DIC_LINE_GROUP_COUNT[static_cast<int>(levelData.levelMode)];
}

void WeaveLineModel::RandomColorList() {
  Random& random = Instance<Random>();
  lstColor.assign(GroupCount(), random.Range(0, COLOR_COUNT));
  if (levelData.levelMode != WeaveLineLevelMode::DOUBLE) return;
  // Drawn from one colour fewer and moved past the first, so the two differ: if the first is 2,
  // then 1 stays 1, and 2 becomes 3.
  const int other = random.Range(0, COLOR_COUNT - 1);
  lstColor[1] = other >= lstColor[0] ? other + 1 : other;
}

void WeaveLineModel::SetActiveLineGroup(int group) {
  _activeLineGroup = group;
  SendEvent(WeaveLineEvent::ACTIVE_LINE_GROUP_CHANGE);
}

void WeaveLineModel::SetSelectLineIndex(std::optional<int> index) {
  const auto previous = std::exchange(_selectLineIndex, index);
  // On deselection the event carries the index that was selected, or -1 if there was none.
  SendEvent(WeaveLineEvent::LINE_SELECT_STATE_CHANGE, index.value_or(previous.value_or(-1)));
}

void WeaveLineModel::SetIsComplete(bool isComplete) {
  _isComplete = isComplete;
  SendEvent(WeaveLineEvent::COMPLETE);
}

// An id is a position in `_dicLine`. New lines are only appended here, so the ids kept for undo
// still fit. Both orders of the ends give the same id.
int WeaveLineModel::GetLineId(Line line) {
  const auto id = std::ranges::find(_dicLine, line) - _dicLine.begin();
  if (id == std::ssize(_dicLine)) _dicLine.push_back(line);
  return static_cast<int>(id);
}

std::optional<int> WeaveLineModel::FindLine(int group, Line line) const {
  for (int i = 0; i < std::ssize(lstShowLine[group]); ++i) {
    if (LineAt(group, i) == line) return i;
  }
  return std::nullopt;
}

std::vector<Line> WeaveLineModel::AllLines() const {
  std::vector<Line> lines;
  for (const auto& figure : lstShowLine) {
    for (int id : figure) lines.push_back(GetLine(id));
  }
  return lines;
}

bool WeaveLineModel::CanAddLine(int lineGroup, int lineIndex, int addPoint,
                                std::vector<geo::Point>* marks) const {
  if (marks) marks->clear();
  const Line dragged = LineAt(lineGroup, lineIndex);
  if (dragged.HasEnd(addPoint)) return false;
  // While forced moves remain, only the next one is allowed, and it skips the crossing tests and
  // leaves no marks.
  if (tipOperationStep < tipStep) return ForcedMove() == Move{dragged, addPoint};

  bool isLegal = true;
  const auto test = [&](Line a, Line b) {
    const auto crossing = IsIntersection(a, b);
    if (crossing) isLegal = false;
    if (crossing && marks) marks->push_back(*crossing);
  };
  const Line halves[] = {{dragged.first, addPoint}, {dragged.second, addPoint}};
  // The halves overlap when the point lies in line beyond an end: 0-2 dragged to 4 gives 0-4 and
  // 2-4.
  test(halves[0], halves[1]);
  for (Line half : halves) {
    for (int i = 0; i < std::ssize(lstShowLine[lineGroup]); ++i) {
      if (i != lineIndex) test(half, LineAt(lineGroup, i));
    }
  }
  return isLegal;
}

void WeaveLineModel::AddLine(int lineGroup, int lineIndex, int addPoint) {
  WeaveLineOperationModel operation{lineGroup, addPoint};
  const auto bend = [&](int id) {
    operation.lstDeleteLine.push_back(id);
    const Line line = GetLine(id);
    for (int end : {line.first, line.second}) {
      operation.lstAddLine.push_back(GetLineId({end, addPoint}));
    }
  };
  const std::vector<int>& figure = lstShowLine[lineGroup];
  const int dragged = figure[lineIndex];
  bend(dragged);
  // A line that the point lands on is cut there too. Dragging 0-4 to 12 in a figure with 10-14
  // removes both and adds 0-12, 4-12, 10-12 and 14-12.
  const auto landedOn = std::ranges::find_if(
      figure, [&](int id) { return id != dragged && IsPointOnLine(addPoint, GetLine(id)); });
  if (landedOn != figure.end()) bend(*landedOn);

  SplitAtVertices(lineGroup, operation.lstAddLine);
  Replace(lineGroup, operation.lstDeleteLine, operation.lstAddLine);
  lstOperationModel.push_back(operation);
  if (tipOperationStep < tipStep) ++tipOperationStep;
  SendEvent(WeaveLineEvent::ADD_LINE, operation);
}

// Cuts new lines where they pass through a vertex the figure had before the move, so it must run
// before `Replace`. With a vertex at 2, 0-4 becomes 0-2 and 2-4. The pieces go to the end of the
// list and are tested in turn, and as each is shorter, this ends.
void WeaveLineModel::SplitAtVertices(int group, std::vector<int>& added) {
  std::vector<int> vertices;
  for (int id : lstShowLine[group]) {
    vertices.insert(vertices.end(), {GetLine(id).first, GetLine(id).second});
  }
  for (std::ptrdiff_t i = 0; i < std::ssize(added);) {
    const Line line = GetLine(added[i]);
    const auto inside =
        std::ranges::find_if(vertices, [&](int v) { return IsPointOnLine(v, line); });
    if (inside == vertices.end()) {
      ++i;
      continue;
    }
    added.erase(added.begin() + i);
    for (int end : {line.first, line.second}) added.push_back(GetLineId({end, *inside}));
  }
}

void WeaveLineModel::Replace(int group, const std::vector<int>& removed,
                             const std::vector<int>& added) {
  const auto apply = [&](std::vector<int>& figure, auto image) {
    for (int id : removed) {
      const auto found = std::ranges::find(figure, image(id));
      if (found != figure.end()) figure.erase(found);
    }
    // Added lines go to the end, so a line's index in the figure may change with each move or
    // undo.
    for (int id : added) figure.push_back(image(id));
  };
  apply(lstShowLine[group], std::identity());
  if (!IsCopy()) return;
  apply(lstShowLine[COPY_GROUP_INDEX], [&](int id) { return GetLineId(GetLine(id).Mirrored()); });
}

void WeaveLineModel::UndoOnce(bool sendEvent) {
  if (lstOperationModel.empty()) return;
  const WeaveLineOperationModel operation = std::move(lstOperationModel.back());
  lstOperationModel.pop_back();
  Replace(operation.operationLineGroup, operation.lstAddLine, operation.lstDeleteLine);
  // Undoing a forced move makes it due again: with three made and one undone, this falls from 3 to
  // 2.
  tipOperationStep = std::min(tipOperationStep, static_cast<int>(lstOperationModel.size()));
  if (sendEvent) SendEvent(WeaveLineEvent::UNDO, operation);
}

void WeaveLineModel::Reset(bool sendEvent) {
  while (std::ssize(lstOperationModel) > tipOperationStep) UndoOnce(false);
  if (sendEvent) SendEvent(WeaveLineEvent::RESET);
}

void WeaveLineModel::TipOnce() {
  // Free moves must go first, as `ForcedMove` gives nothing while any lie on top of the forced
  // ones.
  Reset(false);
  AddTipStep();
  SendEvent(WeaveLineEvent::TIP);
}

void WeaveLineModel::AddTipStep() {
  tipStep = std::min(tipStep + ONCE_TIP_STEP, static_cast<int>(levelData.lstTips.size()));
}

std::optional<Move> WeaveLineModel::ForcedMove() const {
  if (tipOperationStep >= tipStep || std::ssize(lstOperationModel) != tipOperationStep) {
    return std::nullopt;
  }
  return levelData.lstTips[tipOperationStep];
}

bool WeaveLineModel::CheckComplete() const {
  // Both sides are merged, so 0-2 and 2-4 meet a goal of 0-4, whatever the order of the lines.
  return std::ranges::is_permutation(MergeSegments(AllLines()), _lstGoalSegment);
}

bool WeaveLineModel::IsErrorPoint(int pointIndex) const {
  return std::ranges::none_of(_lstGoalSegment, [&](Line line) {
    return line.HasEnd(pointIndex) || IsPointOnLine(pointIndex, line);
  });
}

}  // namespace cabinet::weave
