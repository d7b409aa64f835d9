/*
 * Shows one block of the escape board as a row or column of cell items and turns a drag into a
 * move of the model's block. Init builds the items and has to come first, as the other methods
 * read the model and the list that it sets. The model holds the cells, and the position on the
 * stage is measured against them: Travel gives the gap between the two. ReFitIndexFromPos moves
 * the model first and then closes the remaining gap with a glide.
 */
#include "games/shapes/escape/view/ui_escaper.h"

#include <cmath>

#include "UI/Escape/UIEscapeBlock.h"
#include "games/shapes/escape/view/board_geometry.h"

namespace cabinet::UI::Escape {

using namespace escape;

namespace {

/// A drag that goes further into a cell than this share takes it.
constexpr float SNAP_SHARE = 0.35f;
constexpr float SNAP_SECONDS_PER_CELL = 0.5f;

}  // namespace

void UIEscaper::Init(EscapeModel& model, int index) {
  _model = &model;
  _index = index;
  _blockCnt = static_cast<int>(escaper().rawBlockIdxs.size());
  lstBlock->SetLayout(Axis() == 0 ? tk::List::Layout::ROW : tk::List::Layout::COLUMN);
  lstBlock->SetItemRenderer<UIEscapeBlock>({this, &UIEscaper::OnBlockRender});
  lstBlock->SetItemCount(_blockCnt);
  lstBlock->ResizeToFit();
  SetSize(lstBlock->Size());
}

void UIEscaper::OnBlockRender(int cell, UIEscapeBlock* item) {
  const BlockType first = Axis() == 0 ? BlockType::H_left : BlockType::V_up;
  // The part is added to the first type of its direction, so BlockType must keep its order of
  // first, middle, last. Cell 2 of a vertical block of three gives 3 + 2, which is V_down.
  const int part = cell == 0 ? 0 : cell < _blockCnt - 1 ? 1 : 2;
  item->comColor->ctrlColor->SetIndex(static_cast<int>(escaper().color));
  item->comColor->ctrlType->SetIndex(static_cast<int>(first) + part);
  item->comArrow->ctrlArrow->SetIndex(static_cast<int>(ArrowOf(cell)));
}

UIEscaper::BlockArrow UIEscaper::ArrowOf(int cell) const {
  using enum BlockArrow;
  const bool isFirst = cell == 0;
  if (!isFirst && cell < _blockCnt - 1) return None;
  if (escaper().escape) {
    const int start = escaper().rawBlockIdxs[cell], exit = _model->map->mapOut;
    // Only the end that faces the exit gets the circle. With cells 12 and 13 and the exit at 17,
    // cell 13 has it and cell 12 has none.
    return (isFirst ? start > exit : start < exit) ? Circle : None;
  }
  if (Axis() == 0) return isFirst ? Left : Right;
  return isFirst ? Up : Down;
}

void UIEscaper::HideDetails() {
  for (int cell = 0; cell < _blockCnt; ++cell) {
    auto* item = lstBlock->ChildAt<UIEscapeBlock>(cell);
    item->comArrow->SetVisible(false);
    item->comColor->ldShadow->SetVisible(false);
  }
}

Vec2 UIEscaper::Home() const {
  return CornerOf(_model->GetFirstBlockIndex(_index), _model->map->width);
}

float UIEscaper::Travel() const {
  // Rounded, since a drag is measured on the stage and comes back a hair off.
  return std::round((Position() - Home())[Axis()] * 10) / (CELL_SIZE * 10);
}

void UIEscaper::ReFitPosFromIndex() { SetPosition(Home()); }

void UIEscaper::ReFitIndexFromPos() {
  // An earlier glide would go on changing the position that is measured next.
  KillTween(_snap);
  const float travel = Travel();
  // Rounds up once the share is passed: a travel of 1.4 takes two cells, 1.35 only one. The small
  // extra term keeps a float error at exactly the share from taking another cell.
  const auto cells =
      static_cast<int>(std::copysign(std::ceil(std::abs(travel) - SNAP_SHARE - 1e-4f), travel));
  const int stride = _model->map->Stride(escaper().direction);
  _model->MoveTo(_index, _model->GetFirstBlockIndex(_index) + cells * stride);

  // Measured anew, because Home now follows the moved block. After 1.4 cells taken as two, 0.6 is
  // left, which glides for 0.3 seconds.
  const float rest = std::abs(Travel());
  if (rest == 0) {
    ReFitPosFromIndex();
    return onMoveComplete();
  }
  _snap = TweenMove(Home(), rest * SNAP_SECONDS_PER_CELL)
              ->SetEase(Ease::QUART_OUT)
              ->OnComplete({this, [this] { onMoveComplete(); }});
}

void UIEscaper::UpdateDragBounds() {
  const std::vector<int> run = _model->GetRectIndxs(_index);
  Rect bounds{CornerOf(run.front(), _model->map->width)};
  bounds.size[Axis()] = static_cast<float>(run.size()) * CELL_SIZE;
  dragBounds = Parent()->ToGlobal().Bounds(bounds);
}

}  // namespace cabinet::UI::Escape
