#pragma once

#include <memory>
#include <optional>

#include "progress/play/game_window.h"

namespace cabinet::tray {
class PieceTray;
}

namespace cabinet::block {

class BlockBoard;
class BlockModelProxy;
struct BlockModel;

/// The play screen of block placement, on the level that the model holds. A subclass draws the
/// board for its kind of cell.
class BlockWindow : public GameWindow {
 public:
  BlockWindow();
  ~BlockWindow() override;

  /// For playing by touch: the shape's frame, and where on the stage the finger holds the shape
  /// over a position of the board.
  tk::Widget& ShapeFrame(int shape) const;
  Vec2 FingerOnStage(int shape, IVec2 position) const;

 protected:
  /// Without a board, the player is sent back to the stage list.
  virtual std::unique_ptr<BlockBoard> CreateBoard() = 0;

  BlockModel& _modelBlock;

 private:
  void OnInit() override;
  void InitView();
  void InitControl();

  void OnShapeTouchBegin(int shape, Vec2 finger);
  void OnShapeTouchMove(Vec2 finger);
  void OnShapeTouchEnd(int shape);
  bool OnTipHandle();
  void OnResetClick();
  /// Unlike most games, without the pause before the exit interstitial.
  void OnHomeClick();

  void SelectShape(int shape, Vec2 finger);
  void EmptyHand();
  /// Finds where the held shape would land, and shows it.
  void RefreshTargetPos();
  /// These two show what the model has just done.
  void SetShapeUnplace(int shape, bool showTweener);
  void PlaceShape(int shape, IVec2 position);
  void CheckGuide();
  void GameFinishHandle();

  BlockModelProxy& _proxyBlockModel;
  std::unique_ptr<BlockBoard> _board;
  std::unique_ptr<tray::PieceTray> _tray;
  /// Where the held shape would land.
  std::optional<IVec2> _targetPos;
  /// The shape that the guide waits for, or −1.
  int _currGuideIndex = -1;
  Handle<Tween> _seqGuideFlashing;
};

class BlockRectWindow final : public BlockWindow {
  std::unique_ptr<BlockBoard> CreateBoard() override;
};

/// Hexagonal boards cannot be drawn yet: it logs an error.
class BlockHexesWindow final : public BlockWindow {
  std::unique_ptr<BlockBoard> CreateBoard() override;
};

}  // namespace cabinet::block
