#pragma once

#include "UI/Block/UIBlockGridShadowFrame.h"
#include "UI/Block/UIBlockPlayFrame.h"
#include "UI/Block/UIBlockShapeFrame.h"
#include "core/obj_pool.h"
#include "games/shapes/block/rules/block_level.h"

namespace cabinet::block {

/// Draws a level of square cells into the play frame: the board, the shapes and the landing
/// preview. Frame positions are in the play frame's units.
class BlockBoard {
 public:
  static constexpr float GRID_WIDTH = 60, GRID_HEIGHT = 60;

  BlockBoard(UI::Block::UIBlockPlayFrame& frame, BlockLevelData level);

  /// The nearest whole position.
  Vec2 FramePosToGridPos(Vec2 framePos) const;
  Vec2 GridPosToFramePos(Vec2 gridPos) const;

  UI::Block::UIBlockShapeFrame& Shape(int shape) const { return *_lstShapeFrame[shape]; }
  std::vector<tk::Widget*> Shapes() const { return {_lstShapeFrame.begin(), _lstShapeFrame.end()}; }
  /// A new, flat likeness of the shape, for the tray.
  tk::Component* CreateSilhouette(int shape) const;
  void MarkAsTip(int shape);

  tk::Component& Preview() const { return *_frmShapeShadow; }
  /// Shows the landing preview with the shape's cells.
  void ShowPreview(int shape, IVec2 position);

 private:
  void CreateMap();
  void CreateAllShape();
  void GenerateShapeShadowFrame(int shapeIndex);

  UI::Block::UIBlockPlayFrame& _frmPlay;
  BlockLevelData _levelData;
  std::vector<UI::Block::UIBlockShapeFrame*> _lstShapeFrame;
  tk::Component* _frmShapeShadow;
  /// The preview's spare cells, which stay in it, hidden.
  ObjPool<tk::Widget*> _blockGridShadowFramePool;
};

}  // namespace cabinet::block
