/*
 * Draws the model's board with one background square for each cell and pooled blocks on the
 * covered ones. RefreshAllGrid brings the resting blocks in line with the model, while flaps are
 * extra blocks that an animation turns and then drops. The model is held by reference and must be
 * filled before the field is built, since the layout and the table take their size from its level.
 */
#include "games/shapes/folding/view/block_field.h"

#include "games/shapes/folding/view/folding_blocks_assets.h"
#include "platform/engine/renderer.h"

namespace cabinet::folding {

using engine::SceneObject;

BlockField::BlockField(SceneObject& parent, const FoldingBlocksGameModel& model)
    : _model(model),
      _layout(model.levelData()),
      _pool([&parent] { return FoldingBlocksAssets::inst()->blockPrefab->Instantiate(&parent); }),
      _lstBlock(model.levelData().width, std::vector<SceneObject*>(model.levelData().height)) {
  for (const FoldingBlocksGridModel& grid : model.lstGridModel()) {
    SceneObject* square = FoldingBlocksAssets::inst()->blockBgPrefab->Instantiate(&parent);
    square->SetPosition({_layout.ToWorld(grid.gridPos), BLOCK_BG_Z});
    square->SetScale({_layout.gridSize, _layout.gridSize, 1});
  }
  RefreshAllGrid();
}

void BlockField::RefreshAllGrid() {
  for (const auto& [cell, color, isStart] : _model.lstGridModel()) {
    SceneObject*& block = _lstBlock[cell.x][cell.y];
    if (color == NO_COLOR) {
      // The slot is cleared as the block goes back, so that a block reused elsewhere is not still
      // listed here.
      if (block) ReturnBlock(std::exchange(block, nullptr));
      continue;
    }
    if (!block) block = TakeBlock();
    Paint(*block, color);
    Lay(*block, cell);
  }
}

BlockField::Flap BlockField::MakeFlap(const Cells& cells, int color, Vec2 hinge,
                                      Direction direction) {
  Flap flap{.hinge = hinge, .direction = direction};
  for (IVec2 cell : cells) Paint(*flap.blocks.emplace_back(TakeBlock(), cell).first, color);
  Turn(flap, 0);
  return flap;
}

// Each block is laid flat before it is turned, so the angle counts from rest and does not add up
// between calls. A fold to the right has the axis (0, -1, 0), parallel to its hinge.
void BlockField::Turn(const Flap& flap, float degrees) const {
  const IVec2 step = StepOf(flap.direction);
  const Vec3 point(_layout.ToWorld(flap.hinge), BLOCK_Z), axis(step.y, -step.x, 0);
  for (const auto& [block, cell] : flap.blocks) {
    Lay(*block, cell);
    block->RotateAround(point, axis, degrees);
  }
}

// Once for each flap, or the pool would hold the same block twice.
void BlockField::Drop(const Flap& flap) {
  for (const auto& [block, cell] : flap.blocks) ReturnBlock(block);
}

SceneObject* BlockField::TakeBlock() {
  SceneObject* block = _pool.Get();
  block->SetActive(true);
  return block;
}

void BlockField::ReturnBlock(SceneObject* block) {
  block->SetActive(false);
  _pool.Store(block);
}

void BlockField::Paint(SceneObject& block, int color) const {
  const auto& materials = FoldingBlocksAssets::inst()->arrBlockMat;
  if (auto* body = block.GetComponent<engine::Renderer>()) {
    // Colours beyond the last material start again from the first: colour 7 of 5 materials takes
    // number 2.
    body->SetMaterial(*materials[color % materials.size()]);
  }
  // Set both ways, because a pooled block may still show the mark of its last use.
  if (SceneObject* mark = block.Find("Tip")) mark->SetActive(_model.lstIsTipColor()[color]);
}

void BlockField::Lay(SceneObject& block, IVec2 cell) const {
  block.SetPosition({_layout.ToWorld(cell), BLOCK_Z});
  block.SetScale(Vec3(_layout.gridSize));
  block.SetRotation({});
}

}  // namespace cabinet::folding
