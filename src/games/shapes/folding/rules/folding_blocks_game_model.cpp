/*
 * Keeps the state of the folding board and applies folds, undos, resets and hints to it. The cells
 * lie in one sorted list, and a table by position finds them there; holes are not in the list.
 * Each colour also has a rectangle, which a fold doubles and an undo halves, so it must change
 * together with the cells and the list of folds. CanFoldBlocks works out the cells that FoldBlocks
 * then covers.
 */
#include "games/shapes/folding/rules/folding_blocks_game_model.h"

namespace cabinet::folding {

using Grid = FoldingBlocksGridModel;
using Operation = FoldingBlocksOperationModel;

void FoldingBlocksGameModel::Init(FoldingBlocksLevelData level) {
  _levelData = std::move(level);
  InitGridModelListAndRangeList();
  _lstOperation.clear();
  SetGameState(GameState::PLAYING);
}

void FoldingBlocksGameModel::InitGridModelListAndRangeList() {
  _lstGridModel.clear();
  _lstBlocksRange.clear();
  _lstIsTipColor.assign(_levelData.ColorCount(), false);
  for (int color = 0; color < _levelData.ColorCount(); ++color) {
    for (IVec2 cell : _levelData.lstStartGrids[color]) _lstGridModel.push_back({cell, color, true});
    for (IVec2 cell : _levelData.lstTipGrids[color]) _lstGridModel.push_back({cell});
    // Needs at least one start cell, which the level parser insists on.
    _lstBlocksRange.push_back(BlocksRange::Around(_levelData.lstStartGrids[color]));
  }

  std::ranges::sort(_lstGridModel, {},
                    [](const Grid& grid) { return std::pair(grid.gridPos.x, grid.gridPos.y); });
  // Built after the sort, since it stores places in the sorted list. On a board 5 wide, cell (3,
  // 2) has entry 2 * 5 + 3 = 13.
  _indices.assign(_levelData.width * _levelData.height, HOLE);
  for (int index = 0; const Grid& grid : _lstGridModel) {
    _indices[grid.gridPos.y * _levelData.width + grid.gridPos.x] = index++;
  }
}

void FoldingBlocksGameModel::Dispose() {
  *this = FoldingBlocksGameModel();
  ModelBase::Dispose();
}

void FoldingBlocksGameModel::SetGameState(GameState state) {
  _gameState = state;
  SendEvent(FoldingBlocksEvent::GAME_STATE_CHANGE);
}

int FoldingBlocksGameModel::IndexOf(IVec2 cell) const {
  return _levelData.Contains(cell) ? _indices[cell.y * _levelData.width + cell.x] : HOLE;
}

int FoldingBlocksGameModel::ColorAt(IVec2 cell) const {
  const int index = IndexOf(cell);
  return index == HOLE ? NO_COLOR : _lstGridModel[index].color;
}

Cells FoldingBlocksGameModel::CellsOf(int color) const {
  Cells cells;
  for (const Grid& grid : _lstGridModel) {
    if (grid.color == color) cells.push_back(grid.gridPos);
  }
  return cells;
}

void FoldingBlocksGameModel::Cover(const Cells& cells, int color) {
  // There is no check for a hole here, so callers pass only cells of the board.
  for (IVec2 cell : cells) _lstGridModel[IndexOf(cell)].color = color;
}

std::optional<Cells> FoldingBlocksGameModel::CanFoldBlocks(int foldColor,
                                                           Direction foldDirection) const {
  Cells images = CellsOf(foldColor);
  for (IVec2& cell : images) {
    cell = _lstBlocksRange[foldColor].Mirror(cell, foldDirection);
    // One blocked image refuses the whole fold. The images lie outside the colour's rectangle, so
    // they never meet the cells being folded.
    if (IndexOf(cell) == HOLE || ColorAt(cell) != NO_COLOR) return std::nullopt;
  }
  return images;
}

void FoldingBlocksGameModel::FoldBlocks(int foldColor, Direction foldDirection,
                                        const Cells& lstAddedGrid) {
  // The added cells must have been worked out before this, as the rectangle's side moves here.
  _lstBlocksRange[foldColor] = _lstBlocksRange[foldColor].Doubled(foldDirection);
  Cover(lstAddedGrid, foldColor);
  _lstOperation.push_back({foldColor, foldDirection});
}

FoldingBlocksGameModel::Undone FoldingBlocksGameModel::Undo() {
  const Operation last = _lstOperation.back();
  _lstOperation.pop_back();
  BlocksRange& range = _lstBlocksRange[last.operationColor];
  // The rectangle shrinks first; what then lies outside it is what the fold had added. Columns 2
  // to 5 after a fold to the right become 2 to 3, and the cells in 4 and 5 are emptied.
  range = range.Halved(last.operationDirection);

  Cells removed = CellsOf(last.operationColor);
  std::erase_if(removed, [&](IVec2 cell) { return range.Contains(cell); });
  Cover(removed, NO_COLOR);
  return {last, std::move(removed)};
}

void FoldingBlocksGameModel::ReturnToStart(int color) {
  for (Grid& grid : _lstGridModel) {
    if (grid.color == color && !grid.isStart) grid.color = NO_COLOR;
  }
  _lstBlocksRange[color] = BlocksRange::Around(_levelData.lstStartGrids[color]);
  // Other colours keep their folds, which stay valid for Undo because each rectangle depends on
  // its own colour's folds alone.
  std::erase_if(_lstOperation, [&](Operation fold) { return fold.operationColor == color; });
}

void FoldingBlocksGameModel::Reset() {
  for (int color = 0; color < _levelData.ColorCount(); ++color) {
    if (!_lstIsTipColor[color]) ReturnToStart(color);
  }
}

bool FoldingBlocksGameModel::IsLaidOut(int color) const {
  const Cells& solution = _levelData.lstTipGrids[color];
  // The count rules out extra cells. Start cells stay covered, so the right count with all of the
  // solution covered means exactly the solution.
  return CellsOf(color).size() == _levelData.lstStartGrids[color].size() + solution.size() &&
         std::ranges::all_of(solution, [&](IVec2 cell) { return ColorAt(cell) == color; });
}

bool FoldingBlocksGameModel::Tip() {
  for (int color = 0; color < _levelData.ColorCount(); ++color) {
    if (IsLaidOut(color)) continue;
    // Wrong folds of the colour itself may cover cells outside its solution, so it starts afresh.
    ReturnToStart(color);
    for (IVec2 cell : _levelData.lstTipGrids[color]) {
      // This cannot undo an earlier hint: a colour laid out by one covers only its own listed
      // cells, and the parser lets no cell be listed twice.
      if (const int other = ColorAt(cell); other != NO_COLOR) ReturnToStart(other);
    }
    Cover(_levelData.lstTipGrids[color], color);
    _lstIsTipColor[color] = true;
    return true;
  }
  return false;
}

bool FoldingBlocksGameModel::CheckGameComplete() const {
  return std::ranges::count(_lstGridModel, NO_COLOR, &Grid::color) == 0;
}

int FoldingBlocksGameModel::GetCurrGuideIndex() const {
  if (!isGuideLevel()) return -1;
  std::vector<Operation> unmatched = _lstOperation;
  int index = 0;
  for (const auto& [color, direction] : _levelData.lstGuideData) {
    // Steps of a hinted colour count as made, since its folds have left the list. The others match
    // in any order, but each fold serves one step: with steps A, B, A and folds B, A the result is
    // 2.
    if (!_lstIsTipColor[color]) {
      const auto match = std::ranges::find(unmatched, Operation{color, direction});
      if (match == unmatched.end()) break;
      unmatched.erase(match);
    }
    ++index;
  }
  return index;
}

const FoldingBlocksGuideData* FoldingBlocksGameModel::CurrGuide() const {
  const int index = GetCurrGuideIndex();
  const auto& steps = _levelData.lstGuideData;
  return index >= 0 && index < std::ssize(steps) ? &steps[index] : nullptr;
}

}  // namespace cabinet::folding
