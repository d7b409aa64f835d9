/*
 * Runs the player's moves on the model's board. A move goes from CreateNewColorPoint through
 * IsCanFillGrid to InsertColorToList, and the new head becomes the selection that the next move
 * grows from. Cuts pass through ClearGridNextPoint, which strips a path from its head backwards
 * and may go on to cut other colours when a key is lost. The model must hold a level before the
 * constructor runs, since that lays the starts from the answer.
 */
#include "games/colourfill/rules/fill_play.h"

namespace cabinet::colorfill {

FillPlay::FillPlay(FillTool& tool) : _tool(tool), _model(tool.Model()) {
  tool.SetStartPoint();
  tool.SetColorTipOrder();
}

bool FillPlay::IsLock(int index) const { return _model.lstGridPointTip[index].IsEmpty(); }

// True for a level without keys. A key index outside the board keeps the locks shut.
bool FillPlay::IsOpenLock() const {
  return std::ranges::all_of(Listed(_model.levelData.lstKeys), [this](int key) {
    const PointStruct* point = _model.GetPointStruct(key);
    return point && !point->IsEmpty();
  });
}

bool FillPlay::IsCanFillGrid(int girdIndex) {
  if (!_selectGridPoint || _selectGridPoint->IsEmpty()) return false;
  const PointStruct* point = _model.GetPointStruct(girdIndex);
  // GetPointStruct gives null for an index outside the board, so IsLock, which checks no range,
  // must come after it.
  if (!point || IsLock(girdIndex) || !point->IsEmpty()) return false;
  if (_tool.IsColorComplete(_selectGridPoint->colorType)) return false;
  // Kept so that ClearGridNextPoint can tell whether a cut has just lost a key.
  _isOpenLock = IsOpenLock();
  return AreMarksRight(*point);
}

int FillPlay::CreateNewColorPoint(PointStruct& _point, Vec2 pull) {
  if (!_selectGridPoint) return 0;
  const int distance = StepsBetween(_selectGridPoint->Place(), _point.Place());
  if (!IsCanCreateColorPoint(distance)) return 0;
  if (distance == 2) return CreateTwoGridPoint(_point, pull) ? 2 : 0;
  CreateOneGridPoint(_point.idx);
  return 1;
}

bool FillPlay::CreateOneGridPoint(int index) {
  if (!IsCanFillGrid(index)) return false;
  PointStruct& point = _model.lstGridPoint[index];
  InsertColorToList(_model.lstColorPoint, _selectGridPoint->colorType, point);
  Select(&point);
  return true;
}

bool FillPlay::CreateTwoGridPoint(const PointStruct& target, Vec2 pull) {
  return std::abs(pull.x) >= std::abs(pull.y) ? CreateNearXGrid(target) || CreateNearYGrid(target)
                                              : CreateNearYGrid(target) || CreateNearXGrid(target);
}

bool FillPlay::CreateNearXGrid(const PointStruct& target) {
  const int step = glm::sign(target.col - _selectGridPoint->col);
  // The step heads for the target's column, so it cannot wrap round into another row.
  return step != 0 && CreateOneGridPoint(_selectGridPoint->idx + step);
}

bool FillPlay::CreateNearYGrid(const PointStruct& target) {
  const int step = glm::sign(target.row - _selectGridPoint->row) * _model.levelData.maxCol;
  return step != 0 && CreateOneGridPoint(_selectGridPoint->idx + step);
}

bool FillPlay::ClearColorPoint(PointStruct& _point) {
  Select(&_point);
  if (!_point.nextPoint) return false;
  ClearGridNextPoint(*_point.nextPoint);
  return true;
}

void FillPlay::ClearGridNextPoint(PointStruct& _point) {
  PointPath& path = _model.lstColorPoint[_point.colorType];
  while (!_point.IsEmpty()) RemoveHead(path);
  if (_isOpenLock && !IsOpenLock()) {
    // Set before the locks are cleared, because ClearAllLockGird calls back into this method,
    // which must not start the same clearing again.
    _isOpenLock = false;
    ClearAllLockGird();
  }
}

void FillPlay::ClearAllLockGird() {
  for (int lock : Listed(_model.levelData.lstLocks)) {
    // A path that starts on a lock has not gone through it.
    PointStruct* point = _model.GetPointStruct(lock);
    if (point && point->lastPoint) ClearGridNextPoint(*point);
  }
  if (_selectGridPoint && _selectGridPoint->IsEmpty()) Select(nullptr);
}

void FillPlay::ClearAllColor() {
  for (const auto& [color, path] : _model.lstColorPoint) ClearColorPoint(*path.front());
  Select(nullptr);
}

void FillPlay::Reset() {
  ClearAllColor();
  _model.tipStep = 0;
}

void FillPlay::DrawAnswer(ColorType color, int lastPlace) {
  const PointPath& answer = _model.lstColorPointTip[color];
  Select(GetFirstPoint(_model.lstColorPoint[color]));
  // Place 0 is the start, which is selected already. With places 0 and 1 drawn and a lastPlace of
  // 3, place 1 is refused as filled but still selected, and 2 and 3 then grow from it.
  for (int place = 1; place <= lastPlace; ++place) {
    PointStruct& point = _model.lstGridPoint[answer[place]->idx];
    CreateNewColorPoint(point);
    // A refused cell is empty, and nothing grows from an empty selection.
    Select(&point);
  }
  Select(nullptr);
}

}  // namespace cabinet::colorfill
