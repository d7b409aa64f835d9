#pragma once

#include "UI/Tangram/UITangramPlayFrame.h"
#include "UI/Tangram/UITangramShapeFrame.h"
#include "games/shapes/tangram/rules/tangram_level.h"
#include "games/shapes/tangram/view/tangram_look.h"

namespace cabinet::tangram {

/// Draws a level into the play frame: the container with its holes, the pieces, the landing preview
/// and the guide. Points in pixels are in the play frame's units.
class TangramBoard : public Tracked {
 public:
  TangramBoard(UI::Tangram::UITangramPlayFrame& frame, TangramLevelData level, TangramLook look);

  Vec2 ToPixels(geo::Point point) const { return Origin() + Vec2(point) * _gridSize; }
  geo::Point ToGrid(Vec2 pixels) const { return (pixels - Origin()) / _gridSize; }
  /// The size of a piece's frame, in grid units.
  geo::Point SizeOf(int piece) const { return _lstShapeFrame[piece]->Size() / _gridSize; }

  const std::vector<tk::Widget*>& Pieces() const { return _lstShapeFrame; }

  void ShowPreview(int piece, geo::Point position);
  void HidePreview();
  /// Shows the piece's place and the hand that brings it there, if the level has such a step.
  void RefreshGuideTransition(int step);
  void ShowFinishEffect();

 private:
  Vec2 Origin() const { return _frmPlay.frmCanPlaceBg->Position(); }
  std::vector<Vec2> Scaled(const geo::Polygon& polygon) const;
  std::vector<Vec2> ScaledToWholePixels(const geo::Polygon& polygon) const;

  void InitCanPlaceBg();
  void InitShapeList();
  void DrawGrid(gfx::Canvas& canvas) const;
  /// Gives the frame the outline and the colour of the piece.
  void Dress(UI::Tangram::UITangramShapeFrame& frame, int piece, const geo::Polygon& outline) const;

  UI::Tangram::UITangramPlayFrame& _frmPlay;
  TangramLevelData _levelData;
  TangramLook _look;
  /// Pixels for each grid unit.
  Vec2 _gridSize{};
  std::vector<tk::Widget*> _lstShapeFrame;
  UI::Tangram::UITangramShapeFrame* _frmGuideShape = nullptr;
  tk::Transition* _currGuideTransition = nullptr;
};

}  // namespace cabinet::tangram
