/*
 * Builds the board and the shapes from cell widgets in the play frame, and converts between frame
 * positions and grid positions. Both conversions measure from the map area, which the constructor
 * resizes and fills before it adds anything else. Shape frames are kept in the order of the
 * level's shapes, so one index serves both lists. The landing preview is one component whose cells
 * go back to a pool and are drawn again each time it is shown.
 */
#include "games/shapes/block/view/block_board.h"

#include "UI/Block/UIBlockGridFrame.h"
#include "UI/Block/UIBlockMapGridBgFrame.h"
#include "UI/Block/UIBlockMapGridFrame.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/image.h"

namespace cabinet::block {
namespace {

using namespace UI::Block;

constexpr Vec2 CELL{BlockBoard::GRID_WIDTH, BlockBoard::GRID_HEIGHT};
constexpr float BOARD_SHADOW_DEPTH = 6;

Vec2 SizeOf(const BlockShapeData& shape) { return CELL * Vec2(shape.width, shape.height); }

}  // namespace

BlockBoard::BlockBoard(UIBlockPlayFrame& frame, BlockLevelData level)
    : _frmPlay(frame),
      _levelData(std::move(level)),
      _blockGridShadowFramePool(
          [this] { return _frmShapeShadow->AddChild(UIBlockGridShadowFrame::CreateInstance()); },
          [](tk::Widget* cell) { cell->SetVisible(true); }) {
  CreateMap();
  // The pool's factory adds new cells to this component, so it has to exist before the first
  // preview is shown.
  _frmShapeShadow = New<tk::Component>();
  _frmShapeShadow->SetTouchable(false);
  _frmPlay.AddChildAt(_frmShapeShadow, _frmPlay.IndexOf(_frmPlay.frmNotPlacedPos));
  CreateAllShape();
}

// Halves round to the even neighbour. With the map area at (100, 40), the frame position (250,
// 160) gives (150, 120) / 60 = (2.5, 2), which becomes (2, 2).
Vec2 BlockBoard::FramePosToGridPos(Vec2 framePos) const {
  return glm::roundEven((framePos - _frmPlay.gpMapArea->Position()) / CELL);
}

Vec2 BlockBoard::GridPosToFramePos(Vec2 gridPos) const {
  return _frmPlay.gpMapArea->Position() + gridPos * CELL;
}

void BlockBoard::CreateMap() {
  tk::Widget* area = _frmPlay.gpMapArea;
  const Vec2 center = area->Box().Center();
  area->SetSize(CELL * Vec2(_levelData.mapWidth, _levelData.mapHeight));
  // Resizing may shift the middle, so the old centre is put back. This must come before the loop,
  // since the cells' corners are measured from the area's final position.
  area->SetCenter(center);

  // The cells' backgrounds run together into a card with the board's outline.
  for (IVec2 cell : _levelData.OpenCells()) {
    const Vec2 corner = GridPosToFramePos(cell);
    // Index 0 puts each shadow under all the backgrounds, so that no shadow falls across a
    // neighbouring cell. The area's index is looked up anew for each insertion because every
    // widget added below moves it up.
    auto* shadow = _frmPlay.AddChildAt(UIBlockMapGridBgFrame::CreateInstance(), 0);
    shadow->SetPosition(corner + Vec2(0, BOARD_SHADOW_DEPTH));
    shadow->imgMapBg->SetFill("shadow");
    _frmPlay.AddChildAt(UIBlockMapGridBgFrame::CreateInstance(), _frmPlay.IndexOf(area))
        ->SetPosition(corner);

    auto* grid =
        _frmPlay.AddChildAt(UIBlockMapGridFrame::CreateInstance(), _frmPlay.IndexOf(area) + 1);
    grid->SetPosition(corner);
    grid->ctrlGridType->SetIndex((cell.x + cell.y) % 2);
  }
}

void BlockBoard::CreateAllShape() {
  for (int index = 0; const BlockShapeData& shape : _levelData.lstShape) {
    auto* frame = _frmPlay.frmShapesLayer->AddChild(UIBlockShapeFrame::CreateInstance());
    frame->SetSize(SizeOf(shape));
    for (IVec2 cell : shape.Cells()) {
      auto* grid = frame->AddChild(UIBlockGridFrame::CreateInstance());
      grid->SetPosition(CELL * Vec2(cell));
      // Colours repeat when there are more shapes than colour pages.
      grid->ctrlGridColor->SetIndex(index % grid->ctrlGridColor->PageCount());
    }
    _lstShapeFrame.push_back(frame);
    ++index;
  }
}

tk::Component* BlockBoard::CreateSilhouette(int shape) const {
  auto* silhouette = New<tk::Component>();
  silhouette->SetTouchable(false);
  silhouette->SetSize(Shape(shape).Size());
  for (IVec2 cell : _levelData.lstShape[shape].Cells()) {
    silhouette->AddChild(UIBlockGridShadowFrame::CreateInstance())->SetPosition(CELL * Vec2(cell));
  }
  return silhouette;
}

void BlockBoard::MarkAsTip(int shape) {
  for (tk::Widget* child : Shape(shape).Children()) {
    if (auto* grid = dynamic_cast<UIBlockGridFrame*>(child)) grid->imgTip->SetVisible(true);
  }
}

void BlockBoard::ShowPreview(int shape, IVec2 position) {
  GenerateShapeShadowFrame(shape);
  _frmShapeShadow->SetPosition(GridPosToFramePos(position));
  _frmShapeShadow->SetVisible(true);
}

void BlockBoard::GenerateShapeShadowFrame(int shapeIndex) {
  for (tk::Widget* cell : _frmShapeShadow->Children()) {
    // Hidden cells are already in the pool. Storing them again would let the pool hand out the
    // same widget twice for one shape.
    if (cell->IsVisible()) _blockGridShadowFramePool.Store(cell);
    cell->SetVisible(false);
  }
  const BlockShapeData& shape = _levelData.lstShape[shapeIndex];
  _frmShapeShadow->SetSize(SizeOf(shape));
  for (IVec2 cell : shape.Cells()) _blockGridShadowFramePool.Get()->SetPosition(CELL * Vec2(cell));
}

}  // namespace cabinet::block
