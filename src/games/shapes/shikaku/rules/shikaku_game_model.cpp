/*
 * Runs a board whose cells are painted in the colours of targets, a colour being the target's
 * index in the level's list. Init builds the cells from levelData; a repaint, a reset or a tip
 * then changes colours and links, renews fillComplete and finishes with Recount. That order
 * matters, because completeness is judged by following links from the target's cell, and the win
 * test reads the stored count. The Grids passed around are raw pointers into lstGridModel, good
 * until Init or Dispose replaces or drops its cells.
 */
#include "games/shapes/shikaku/rules/shikaku_game_model.h"

#include <algorithm>
#include <set>
#include <span>
#include <utility>

#include "games/shapes/shikaku/rules/line_shape.h"
#include "games/shapes/shikaku/rules/shikaku_define.h"
#include "lobby/roulette/roulette_model.h"
#include "progress/game_slt_info.h"

namespace cabinet::shikaku {
namespace {

constexpr int TARGET_MARK = ShikakuGridLinkFlag::IS_TARGET_GRID;

// The target's own cell, which Init paints, is already the whole region.
bool IsCompleteAlone(const ShikakuTargetGridData& target) {
  return target.type == ShikakuTargetGridType::SPECIFIED_NUMBER && target.number == 1;
}

}  // namespace

void ShikakuGameModel::Init() {
  lstGridModel.assign(levelData.height, {});
  for (int line = 0; line < levelData.height; ++line) {
    for (int column = 0; column < levelData.width; ++column) {
      lstGridModel[line].push_back({{line, column}});
    }
  }
  lstTargetGrid.clear();
  for (const ShikakuTargetGridData& target : levelData.lstTargetGrid) {
    const int color = static_cast<int>(lstTargetGrid.size());
    lstTargetGrid.push_back({IsCompleteAlone(target)});
    At(target.gridPos).fillColor = color;
    At(target.gridPos).linkFlag = TARGET_MARK;
    for (ShikakuGridPosition cell : target.lstTipGrid) At(cell).tipColor = color;
  }

  const GameSltInfo& selection = GameSltInfo::inst();
  isGridColorTipLevel = selection.mode == GameMode::EASY &&
                        selection.num <= ShikakuDefine::GRID_COLOR_TIP_LEVEL_COUNT;
  isGuideLevel = !levelData.lstGuideData.empty();
  currSelectColor = NO_COLOR;
  Recount();
  guideIndex = 0;
}

void ShikakuGameModel::Dispose() {
  lstGridModel.clear();
  lstTargetGrid.clear();
  ModelBase::Dispose();
}

// Tests against the size in levelData, not against lstGridModel, so Init must have built the board
// from this same level.
ShikakuGridModel* ShikakuGameModel::Find(ShikakuGridPosition cell) {
  return cell.IsInside(levelData.width, levelData.height) ? &At(cell) : nullptr;
}

ShikakuGameModel::Grids ShikakuGameModel::AllGrids() {
  Grids grids;
  for (auto& line : lstGridModel) {
    for (ShikakuGridModel& grid : line) grids.push_back(&grid);
  }
  return grids;
}

ShikakuGameModel::Grids ShikakuGameModel::GridsOf(int color) {
  Grids grids = AllGrids();
  std::erase_if(grids, [&](const ShikakuGridModel* grid) { return grid->fillColor != color; });
  return grids;
}

// The cell must not have currSelectColor already, as its links would be cut and not joined again,
// nor be a target's, as the mark is cleared along with the links. With NO_COLOR selected the cell
// is just emptied: neighbours without a colour are skipped, so nothing is joined to it.
ShikakuGameModel::Grids ShikakuGameModel::FillSelectColor(ShikakuGridModel& gridModel) {
  const int oldColor = std::exchange(gridModel.fillColor, currSelectColor);
  gridModel.linkFlag = 0;
  Grids parted, joined{&gridModel};
  for (const auto& [step, link, linkBack] : NEIGHBOURS) {
    ShikakuGridModel* other = Find(gridModel.gridPos + step);
    if (!other || other->fillColor == NO_COLOR) continue;
    if (other->fillColor == oldColor && other->linkFlag & linkBack) {
      other->linkFlag &= ~linkBack;
      parted.push_back(other);
    } else if (other->fillColor == currSelectColor) {
      other->linkFlag |= linkBack;
      gridModel.linkFlag |= link;
      joined.push_back(other);
    }
  }

  // Both colours are judged only now that the links around the cell are settled, since the check
  // walks along them.
  Grids changed = UpdateTarget(oldColor, std::move(parted));
  std::ranges::copy(UpdateTarget(currSelectColor, std::move(joined)), std::back_inserter(changed));
  Recount();
  return changed;
}

ShikakuGameModel::Grids ShikakuGameModel::UpdateTarget(int colorIndex, Grids changed) {
  if (colorIndex == NO_COLOR) return changed;
  const bool isComplete = CheckFillComplete(colorIndex);
  // Growth can undo a region too: a target of 3 that gets a fourth cell flips back, and then all
  // cells of its colour are handed out.
  if (std::exchange(lstTargetGrid[colorIndex].fillComplete, isComplete) == isComplete)
    return changed;
  if (!isComplete) RouletteModel::inst().AddTry();
  return GridsOf(colorIndex);
}

ShikakuGameModel::Grids ShikakuGameModel::RegionAround(ShikakuGridModel& start) {
  Grids region{&start};
  std::set<const ShikakuGridModel*> searched{&start};
  // The list is its own queue: cells found are appended and visited in turn. A side bit is set
  // only towards a cell on the board, so At needs no bounds test here.
  for (std::size_t next = 0; next < region.size(); ++next) {
    for (const Neighbour& side : std::span(NEIGHBOURS).first(4)) {
      if (!(region[next]->linkFlag & side.link)) continue;
      ShikakuGridModel* other = &At(region[next]->gridPos + side.step);
      if (searched.insert(other).second) region.push_back(other);
    }
  }
  return region;
}

bool ShikakuGameModel::CheckFillComplete(int colorIndex) {
  const ShikakuTargetGridData& target = levelData.lstTargetGrid.at(colorIndex);
  const Grids region = RegionAround(At(target.gridPos));
  // Cells of the colour that lie apart, or touch by a corner alone, are not reached: with 5
  // painted and 3 reached, the target is incomplete.
  if (region.size() != GridsOf(colorIndex).size()) return false;
  switch (target.type) {
    case ShikakuTargetGridType::SPECIFIED_NUMBER:
      return CheckSpecifiedNumberTargetFillComplete(colorIndex, region);
    case ShikakuTargetGridType::FULL_RECT_RANGE:
      return CheckFullRectRangeTargetFillComplete(region);
    case ShikakuTargetGridType::LINE_SPECIFIED_SHAPE:
      return CheckLineSpecifiedShapeTargetFillComplete(colorIndex, region);
  }
  return false;
}

bool ShikakuGameModel::CheckSpecifiedNumberTargetFillComplete(int colorIndex,
                                                              const Grids& region) const {
  return std::ssize(region) == levelData.lstTargetGrid[colorIndex].number;
}

bool ShikakuGameModel::CheckFullRectRangeTargetFillComplete(const Grids& region) {
  const auto extent = [&](int ShikakuGridPosition::*axis) {
    const auto place = [&](const ShikakuGridModel* grid) { return grid->gridPos.*axis; };
    const auto [least, most] = std::ranges::minmax(region, {}, place);
    return place(most) - place(least) + 1;
  };
  const int lines = extent(&ShikakuGridPosition::line);
  const int columns = extent(&ShikakuGridPosition::column);
  return lines > 1 && columns > 1 && lines * columns == std::ssize(region);
}

bool ShikakuGameModel::CheckLineSpecifiedShapeTargetFillComplete(int colorIndex,
                                                                 const Grids& region) {
  const auto isOwn = [&](ShikakuGridPosition cell) {
    return Find(cell) && At(cell).fillColor == colorIndex;
  };
  // A full 2 × 2 block is not a line. Each such block is found from its top-left cell.
  for (const ShikakuGridModel* grid : GridsOf(colorIndex)) {
    const auto [line, column] = grid->gridPos;
    if (isOwn({line, column + 1}) && isOwn({line + 1, column}) && isOwn({line + 1, column + 1})) {
      return false;
    }
  }

  // Cells outside the region stay 0, which lets HasShape use this matrix both as the links and as
  // the set of cells. Diagonal bits and the mark are masked off.
  Matrix links(levelData.height, std::vector<int>(levelData.width));
  std::optional<ShikakuGridPosition> marked;
  for (const ShikakuGridModel* grid : region) {
    links[grid->gridPos.line][grid->gridPos.column] = grid->linkFlag & SIDE_LINKS;
    if (grid->linkFlag & TARGET_MARK) marked = grid->gridPos;
  }
  const ShikakuTargetGridData& target = levelData.lstTargetGrid[colorIndex];
  return HasShape(links, lstShapeData.at(target.shapeIndex), marked, target.targetGridPos);
}

bool ShikakuGameModel::CheckGameComplete() {
  return fillCompleteCount >= std::ssize(lstTargetGrid) && GridsOf(NO_COLOR).empty();
}

void ShikakuGameModel::Reset() {
  for (ShikakuGridModel* grid : AllGrids()) {
    if (grid->isTipFill) continue;
    grid->linkFlag &= TARGET_MARK;
    if (grid->linkFlag == 0) grid->fillColor = NO_COLOR;
  }
  for (std::size_t color = 0; color < lstTargetGrid.size(); ++color) {
    const ShikakuTargetGridData& target = levelData.lstTargetGrid[color];
    // Set directly and not through UpdateTarget, so a reset adds no try to the wheel.
    lstTargetGrid[color].fillComplete = IsCompleteAlone(target) || At(target.gridPos).isTipFill;
  }
  Recount();
}

bool ShikakuGameModel::MatchesSolution(int colorIndex) {
  const Positions& solution = levelData.lstTargetGrid[colorIndex].lstTipGrid;
  // Equal counts, with every solution cell in the colour, leave no room for a cell outside the
  // solution, provided that it lists no cell twice.
  return GridsOf(colorIndex).size() == solution.size() &&
         std::ranges::all_of(solution, [&](auto cell) { return At(cell).fillColor == colorIndex; });
}

void ShikakuGameModel::Tip() {
  const int colors = static_cast<int>(lstTargetGrid.size());
  // A region can satisfy its target and still differ from the solution, such as another group of
  // cells of the right number. It is then repainted as well.
  int color = 0;
  while (color < colors && lstTargetGrid[color].fillComplete && MatchesSolution(color)) ++color;
  if (color == colors) return;

  for (ShikakuGridModel* grid : GridsOf(color)) grid->fillColor = NO_COLOR;
  std::set<int> paintedOver;
  for (ShikakuGridPosition cell : levelData.lstTargetGrid[color].lstTipGrid) {
    paintedOver.insert(std::exchange(At(cell).fillColor, color));
    At(cell).isTipFill = true;
  }
  // NO_COLOR is −1 and so no index into lstTargetGrid. The links are rebuilt before the colours
  // that lost cells are checked, because the check follows them.
  paintedOver.erase(NO_COLOR);
  RelinkAll();

  for (int other : paintedOver) lstTargetGrid[other].fillComplete = CheckFillComplete(other);
  lstTargetGrid[color].fillComplete = true;
  Recount();
}

// Each coloured cell sets its own bits and its neighbour does likewise in its turn, so the links
// match on both sides. Empty cells are skipped, or they would link to each other.
void ShikakuGameModel::RelinkAll() {
  for (ShikakuGridModel* grid : AllGrids()) {
    if (grid->fillColor == NO_COLOR) continue;
    grid->linkFlag &= TARGET_MARK;
    for (const Neighbour& neighbour : NEIGHBOURS) {
      const ShikakuGridModel* other = Find(grid->gridPos + neighbour.step);
      if (other && other->fillColor == grid->fillColor) grid->linkFlag |= neighbour.link;
    }
  }
}

void ShikakuGameModel::Recount() {
  fillCompleteCount = static_cast<int>(
      std::ranges::count(lstTargetGrid, true, &ShikakuTargetGridModel::fillComplete));
  if (isGuideLevel) guideIndex = GetGuideIndex();
}

// A cell counts as filled in whatever colour, and an earlier step comes back when one of its cells
// is emptied.
int ShikakuGameModel::GetGuideIndex() {
  const auto isEmpty = [&](ShikakuGridPosition cell) { return At(cell).fillColor == NO_COLOR; };
  const auto& steps = levelData.lstGuideData;
  const auto open =
      std::ranges::find_if(steps, [&](auto& s) { return std::ranges::any_of(s, isEmpty); });
  return static_cast<int>(open - steps.begin());
}

bool ShikakuGameModel::IsGuideGrid(const ShikakuGridModel& gridModel) const {
  const auto& steps = levelData.lstGuideData;
  return guideIndex >= 0 && guideIndex < std::ssize(steps) &&
         std::ranges::count(steps[guideIndex], gridModel.gridPos) > 0;
}

}  // namespace cabinet::shikaku
