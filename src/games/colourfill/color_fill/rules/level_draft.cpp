/*
 * Holds a level under edit, both as the data to be saved and as a board of linked cells with a
 * path for each colour. Touch sends a brush to painting or to marking; marks change the level's
 * lists at once, while colours stay on the board until CreateLevelData writes them into the grid
 * data. Paths point to cells of the board, so the two are cleared and rebuilt together.
 */
#include "games/colourfill/color_fill/rules/level_draft.h"

#include "games/colourfill/rules/color_fill_load_tool.h"

namespace cabinet::colorfill {
namespace {

std::optional<ArrowType> ArrowOf(BrushState brush) {
  using enum BrushState;
  switch (brush) {
    case SET_ARROW_UP: return ArrowType::UP;
    case SET_ARROW_DOWN: return ArrowType::DOWN;
    case SET_ARROW_LEFT: return ArrowType::LEFT;
    case SET_ARROW_RIGHT: return ArrowType::RIGHT;
    case SET_DOWN_LEFT: return ArrowType::DOWN_LEFT;
    case SET_DOWN_RIGHT: return ArrowType::DOWN_RIGHT;
    case SET_LEFT_DOWN: return ArrowType::LEFT_DOWN;
    case SET_LEFT_UP: return ArrowType::LEFT_UP;
    case SET_RIGHT_DOWN: return ArrowType::RIGHT_DOWN;
    case SET_RIGHT_UP: return ArrowType::RIGHT_UP;
    case SET_UP_LEFT: return ArrowType::UP_LEFT;
    case SET_UP_RIGHT: return ArrowType::UP_RIGHT;
    default: return std::nullopt;
  }
}

/// Makes the list when the level lacks it.
template <class T>
void Add(LevelList<T>& list, T entry) {
  (list ? *list : list.emplace()).push_back(entry);
}

/// Takes the cell off the list, or with `isChosen` puts it on when it was not there.
void Toggle(LevelList<int>& list, int index, bool isChosen) {
  // Erasing comes first and reports whether the cell was there, so choosing the same mark twice
  // takes it off again.
  const bool wasListed = list && std::erase(*list, index) > 0;
  if (isChosen && !wasListed) Add(list, index);
}

}  // namespace

// Building a draft empties the level it is given.
LevelDraft::LevelDraft(LevelData& level) : _level(level) { InitData(); }

void LevelDraft::InitData() {
  lstGridPoint.clear();
  lstColorPoint.clear();
  _level = {};
  for (auto* list :
       {&_level.lstUnusePoint, &_level.lstKeys, &_level.lstLocks, &_level.lstLimitNumList}) {
    list->emplace();
  }
  _level.lstArrowList.emplace();
}

void LevelDraft::CreateNewLevelData(int classId, int level, IVec2 size) {
  InitData();
  _level.level = classId;
  _level.stage = level;
  _level.maxCol = size.x;
  _level.maxRow = size.y;
  lstGridPoint = EmptyBoard(_level);
}

void LevelDraft::Load(const LevelData& levelData) {
  _level = levelData;
  ColorFillLoadTool::CreatePointList(_level, lstGridPoint, lstColorPoint);
  // Cells without a colour form no path, so they must not be kept as one.
  lstColorPoint.Remove(ColorType::NONE);
  // The game blocks a cell for having no colour, whether or not the level lists it.
  for (const PointStruct& point : lstGridPoint) {
    if (point.IsEmpty() && !IsBlocked(point.idx)) Add(_level.lstUnusePoint, point.idx);
  }
  UpdateShapes();
}

bool LevelDraft::Touch(int index, BrushState brush, ColorType color) {
  if (brush == BrushState::SET_UN_USE) {
    // Painting takes the cell off the unused list, so the entry is added afterwards. The other way
    // round, the block would be lost at once. It also keeps a cell from being listed twice.
    Paint(index, ColorType::NONE);
    Add(_level.lstUnusePoint, index);
    return false;
  }
  // On a blocked cell a mark brush falls through to Paint, which unblocks the cell instead of
  // marking it.
  if (brush != BrushState::DRAW && !IsBlocked(index)) {
    ToggleMark(index, brush);
    return false;
  }
  Paint(index, color);
  return true;
}

// A cell holds one mark at most. Each list drops the cell unless its own brush is in use, so a key
// put on a lock replaces it.
void LevelDraft::ToggleMark(int index, BrushState brush) {
  Toggle(_level.lstKeys, index, brush == BrushState::SET_KEY);
  Toggle(_level.lstLocks, index, brush == BrushState::SET_LOCK);
  Toggle(_level.lstLimitNumList, index, brush == BrushState::SET_LIMIT_NUM);

  const auto before = _level.ArrowAt(index), chosen = ArrowOf(brush);
  // The old arrow goes in any case, and a new one is added if it differs: UP on UP leaves none,
  // LEFT on UP leaves LEFT.
  if (before) std::erase_if(*_level.lstArrowList, [&](Arrow arrow) { return arrow.idx == index; });
  if (chosen && chosen != before) Add(_level.lstArrowList, {index, *chosen});
}

void LevelDraft::Paint(int index, ColorType color) {
  PointStruct& point = lstGridPoint[index];
  // Clears first even when the colour is the same, so the cell leaves its old path before it is
  // inserted again.
  ClearColorPoint(point);
  if (color != ColorType::NONE) InsertColorToList(lstColorPoint, color, point);
  Toggle(_level.lstUnusePoint, index, false);
  UpdateShapes();
}

// Takes cells off the head until this one is empty, so those after it go too. Clearing the third
// cell of five removes the fifth, fourth and third, and two remain. The colour is copied
// beforehand because the cell loses it on the way.
void LevelDraft::ClearColorPoint(PointStruct& point) {
  if (point.IsEmpty()) return;
  const ColorType color = point.colorType;
  PointPath& path = lstColorPoint[color];
  while (!point.IsEmpty()) RemoveHead(path);
  if (path.empty()) lstColorPoint.Remove(color);
}

void LevelDraft::UpdateShapes() {
  for (PointStruct& point : lstGridPoint) {
    point.shapeType = GetShapeType(point, lstColorPoint.Find(point.colorType));
  }
}

// Each cell with a predecessor must lie exactly one step from it. A path's first cell has none and
// passes.
bool LevelDraft::CheckColorOrder() const {
  return std::ranges::all_of(lstGridPoint, [](const PointStruct& point) {
    return !point.lastPoint || StepsBetween(point.Place(), point.lastPoint->Place()) == 1;
  });
}

// Gives an error text, or nothing when the grid data is complete. An error partway leaves the data
// half filled, but the next call starts by clearing it.
std::optional<std::string> LevelDraft::CreateLevelData() {
  if (!CheckColorOrder()) return "颜色格子不连续";
  if (lstGridPoint.empty()) return "格子的数量错误";
  _level.lstGridData.clear();
  for (const PointStruct& point : lstGridPoint) {
    if (point.IsEmpty() && !IsBlocked(point.idx)) return "有格子颜色为空";
    int place = 0;
    // A cell's place is the number of cells before it on its path: the first gets 0, the third 2.
    // Blocked cells are written as well, without a colour.
    for (auto* before = point.lastPoint; before; before = before->lastPoint) ++place;
    _level.lstGridData.push_back({point.idx, point.colorType, place});
  }
  return std::nullopt;
}

}  // namespace cabinet::colorfill
