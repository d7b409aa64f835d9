#pragma once

#include <memory>
#include <optional>

#include "platform/geometry/point.h"
#include "progress/play/game_window.h"

namespace cabinet::tray {
class PieceTray;
}

namespace cabinet::tangram {

class TangramBoard;
class TangramModelProxy;
struct TangramModel;

/// The play screen of the three tangram games, on the level that the model holds.
class TangramWindow final : public GameWindow {
 public:
  TangramWindow();
  ~TangramWindow() override;

  /// For playing by touch: the piece's frame, and where on the stage the finger holds the piece
  /// over a position of the board.
  tk::Widget& ShapeFrame(int piece) const;
  Vec2 FingerOnStage(int piece, geo::Point position) const;

 private:
  void OnInit() override;
  void OnDispose() override;
  void InitView();
  void InitControl();

  void OnShapeFrameTouchBegin(int piece, Vec2 finger);
  void OnShapeFrameTouchMove(Vec2 finger);
  void OnShapeFrameTouchEnd(int piece);
  bool OnTipHandle();
  void OnResetClick();

  /// Finds where the held piece would land, and shows it.
  void RefreshSelectShape(Vec2 finger);
  void EmptyHand();
  /// These two show what the model has just done.
  void SetShapeUnplaced(int piece, bool showTween);
  void PlaceShape(int piece, geo::Point position);
  void GameFinishHandle();

  TangramModel& _modelTangram;
  TangramModelProxy& _proxyTangramModel;
  std::unique_ptr<TangramBoard> _board;
  std::unique_ptr<tray::PieceTray> _tray;
  /// Where the held piece would land.
  std::optional<geo::Point> _targetPos;
};

}  // namespace cabinet::tangram
