#pragma once

#include "core/obj_pool.h"
#include "games/shapes/folding/rules/board_layout.h"
#include "games/shapes/folding/rules/folding_blocks_game_model.h"
#include "platform/engine/scene_object.h"

namespace cabinet::folding {

/// The squares and blocks of the board, as children of one object, which they go with.
class BlockField {
 public:
  static constexpr float BLOCK_BG_Z = -0.01f, BLOCK_Z = -0.02f;

  /// Some blocks that turn together, each with the cell on which it lies when it is not turned.
  struct Flap {
    std::vector<std::pair<engine::SceneObject*, IVec2>> blocks;
    /// In cells.
    Vec2 hinge;
    Direction direction;
  };

  BlockField(engine::SceneObject& parent, const FoldingBlocksGameModel& model);

  const BoardLayout& Layout() const { return _layout; }
  /// Lays one block on each covered cell, and none on the others.
  void RefreshAllGrid();
  /// Of a covered cell.
  engine::SceneObject* BlockAt(IVec2 cell) const { return _lstBlock[cell.x][cell.y]; }

  /// New blocks on those cells. They belong to no cell, until they are dropped again.
  Flap MakeFlap(const Cells& cells, int color, Vec2 hinge, Direction direction);
  /// A positive angle carries the flap over its hinge, towards the viewer, in its direction.
  void Turn(const Flap& flap, float degrees) const;
  void Drop(const Flap& flap);

 private:
  engine::SceneObject* TakeBlock();
  void ReturnBlock(engine::SceneObject* block);
  void Paint(engine::SceneObject& block, int color) const;
  void Lay(engine::SceneObject& block, IVec2 cell) const;

  const FoldingBlocksGameModel& _model;
  BoardLayout _layout;
  ObjPool<engine::SceneObject*> _pool;
  /// By column and row; null where there is none.
  std::vector<std::vector<engine::SceneObject*>> _lstBlock;
};

}  // namespace cabinet::folding
