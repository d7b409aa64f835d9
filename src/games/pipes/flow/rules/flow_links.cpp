/*
 * Keeps each colour's path as a list of cells and changes it by gestures. StartLink picks a
 * colour, OnLink shortens its path or extends it through the A* search, and EndLink trims the
 * other paths for good. Until then those keep all their cells, and GetTailIndex works out afresh
 * where the selected path cuts them. StartLink and GridCanLink read colours from _shown, so the
 * paths must be refreshed into it before the next gesture.
 */
#include "games/pipes/flow/rules/flow_links.h"

#include <algorithm>

namespace cabinet::flow {
namespace {

std::optional<int> PositionOn(const Path& path, int cell) {
  const auto found = std::ranges::find(path, cell);
  if (found == path.end()) return std::nullopt;
  return static_cast<int>(found - path.begin());
}

int LastPosition(const Path& path) { return static_cast<int>(path.size()) - 1; }

}  // namespace

FlowLinks::FlowLinks(FlowLevelData level)
    : _levelData(std::move(level)),
      _grid(_levelData),
      _lstLinkedGridList(_levelData.lstAnswer.size()) {
  for (int cell = 0; cell < _grid.CellCount(); ++cell) _canLinkGridCount += _grid.Capacity(cell);
  RefreshAllLine();
}

bool FlowLinks::IsLinkComplete(int color) const {
  const Path& path = PathOf(color);
  return path.size() > 1 && Answer(color).IsDot(path.back());
}

int FlowLinks::GetNotLinkCompleteColor() const {
  for (int color = 0; color < ColorCount(); ++color) {
    if (!IsLinkComplete(color)) return color;
  }
  return NO_COLOR;
}

bool FlowLinks::IsTipLinked(int color) const {
  return std::ranges::count(_lstTipLinked, color) > 0;
}

bool FlowLinks::IsSolved() const {
  std::size_t covered = 0;
  for (const Path& path : _lstLinkedGridList) covered += path.size();
  return std::cmp_greater_equal(covered, _canLinkGridCount);
}

// Walks from the path's start to the first cell where the selected path cuts it, and stops one
// short. For a path 4, 5, 6, 7 crossed at 6, i is 2 and the tail is 1. On a bridge both may pass,
// unless they run in the same direction. An empty path gives -1.
int FlowLinks::GetTailIndex(int color) const {
  const Path& path = PathOf(color);
  if (_selectColorIndex == NO_COLOR || color == _selectColorIndex) return LastPosition(path);
  const Path& selected = SelectedPath();
  for (int i = 1; i < std::ssize(path); ++i) {
    const auto j = PositionOn(selected, path[i]);
    if (!j) continue;
    if (!_grid.IsBridge(path[i]) ||
        _grid.IsSameDir(selected[*j - 1], selected[*j], path[i - 1], path[i])) {
      return i - 1;
    }
  }
  return LastPosition(path);
}

std::optional<int> FlowLinks::IsLineCut(int color) const {
  const int tail = GetTailIndex(color);
  return tail < LastPosition(PathOf(color)) ? std::optional(tail) : std::nullopt;
}

bool FlowLinks::GridCanLink(int cell) const {
  if (!_grid.IsOpen(cell)) return false;
  const auto& [main, second] = _shown[cell];
  if (main.color != NO_COLOR && main.color != _selectColorIndex && Answer(main.color).IsDot(cell)) {
    return false;
  }
  const Path& path = SelectedPath();
  const int last = path.back();
  if (IsTipLinked((UsesSecondLayer(last, cell) ? second : main).color)) return false;
  // A bridge must be left in the direction in which it was entered. Reading size() - 2 relies on
  // no path starting on a bridge.
  return !_grid.IsBridge(last) || _grid.IsSameDir(path[path.size() - 2], last, last, cell);
}

bool FlowLinks::StartLink(int cell) {
  _isUndidInCurrLink = false;
  const auto& [main, second] = _shown[cell];
  const int color = second.color != NO_COLOR ? second.color : main.color;
  if (color == NO_COLOR || IsTipLinked(main.color) || IsTipLinked(color)) return false;

  _selectColorIndex = color;
  Path& path = SelectedPath();
  if (Answer(color).IsDot(cell)) {
    if (!path.empty()) CountUndo();
    path = {cell};
  } else {
    // value() throws if the cell is not on the path, so _shown must match the paths here.
    ShortenTo(PositionOn(path, cell).value());
  }
  return true;
}

bool FlowLinks::OnLink(int cell) {
  Path& path = SelectedPath();
  if (const auto position = PositionOn(path, cell)) {
    ShortenTo(*position);
    return true;
  }

  const int firstAdded = LastPosition(path) + 1;
  if (path.back() == Target() || !ExtendToward(cell)) return false;
  // The search may run through the goal to a cell beyond it, but the path has to end at the goal.
  if (const auto target = PositionOn(path, Target())) path.resize(*target + 1);
  if (CutsOtherLineFrom(firstAdded)) onCutOtherLine();
  return true;
}

void FlowLinks::EndLink() {
  Path& path = SelectedPath();
  if (path.size() <= 1) {
    path.clear();
  } else {
    if (_grid.AreNeighbours(path.back(), Target()) && GridCanLink(Target())) {
      path.push_back(Target());
    }
    // Needs the selection still set, since GetTailIndex reports every path as uncut without one. A
    // tail of 0 would leave a lone dot, so such a path is emptied.
    for (int color = 0; color < ColorCount(); ++color) {
      const int tail = GetTailIndex(color);
      _lstLinkedGridList[color].resize(tail > 0 ? tail + 1 : 0);
    }
  }
  _selectColorIndex = NO_COLOR;
}

void FlowLinks::ResetHandle() {
  for (int color = 0; color < ColorCount(); ++color) {
    if (!IsTipLinked(color)) _lstLinkedGridList[color].clear();
  }
  RefreshAllLine();
}

std::optional<int> FlowLinks::TipHandle() {
  const int color = GetNotLinkCompleteColor();
  if (color == NO_COLOR) return std::nullopt;
  StartLink(Answer(color).FirstDot());
  for (int cell : Answer(color).lstGridIndex) OnLink(cell);
  EndLink();
  // Locking comes last, because StartLink refuses a locked colour.
  _lstTipLinked.push_back(color);
  RefreshAllLine();
  return color;
}

int FlowLinks::Target() const {
  const FlowAnswerData& answer = Answer(_selectColorIndex);
  return SelectedPath().front() == answer.FirstDot() ? answer.LastDot() : answer.FirstDot();
}

bool FlowLinks::UsesSecondLayer(int from, int cell) const {
  return _grid.IsBridge(cell) && _grid.IsSameLine(from, cell);
}

void FlowLinks::CountUndo() {
  if (!std::exchange(_isUndidInCurrLink, true)) onUndo();
}

void FlowLinks::ShortenTo(int position) {
  if (position < LastPosition(SelectedPath())) CountUndo();
  SelectedPath().resize(position + 1);
}

bool FlowLinks::ExtendToward(int cell) {
  const int last = SelectedPath().back();
  std::vector<int> candidates = _grid.GetAroundGridList(cell);
  std::ranges::stable_sort(candidates, {}, [&](int other) { return _grid.Distance(last, other); });
  candidates.insert(candidates.begin(), cell);
  for (int candidate : candidates) {
    // Among the sorted neighbours the path's own end is the nearest, so beside a blocked cell the
    // loop stops here and the path stays put.
    if (candidate == last) return false;
    if (AStarAutoLink(candidate)) return true;
  }
  return false;
}

bool FlowLinks::CutsOtherLineFrom(int position) const {
  for (int color = 0; color < ColorCount(); ++color) {
    const auto tail = IsLineCut(color);
    // Looks at where the cut lies on the selected path: with position 3, a cut at 2 was there
    // before this move and does not count again.
    if (tail && PositionOn(SelectedPath(), PathOf(color)[*tail + 1]) >= position) return true;
  }
  return false;
}

}  // namespace cabinet::flow
