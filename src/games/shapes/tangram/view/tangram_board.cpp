/*
 * Builds the picture of one tangram level inside the play frame, from its own copy of the level.
 * The constructor lays out the board first, because that fixes the pixels for each grid unit,
 * which the pieces, the preview, the guide and the finish effect all scale by. Later calls show or
 * hide the preview, swap the guide step and start the finish effect. Whether a piece may lie
 * somewhere is not decided here.
 */
#include "games/shapes/tangram/view/tangram_board.h"

#include "UI/Common/UIFinishEffectFrame.h"
#include "UI/Tangram/UICanPlaceFrame.h"
#include "UI/Tangram/UITangramHollowedFrame.h"
#include "UI/Tangram/UITangramShapeShadowFrame.h"
#include "platform/gfx/canvas.h"
#include "platform/toolkit/graph.h"

namespace cabinet::tangram {
namespace {

using namespace UI::Tangram;

/// A piece is drawn this much larger, so that no seam shows between neighbours.
constexpr double SEAM = 0.01;
constexpr float GRID_LINE = 2;

}  // namespace

TangramBoard::TangramBoard(UITangramPlayFrame& frame, TangramLevelData level, TangramLook look)
    : _frmPlay(frame), _levelData(std::move(level)), _look(look) {
  InitCanPlaceBg();
  InitShapeList();
}

std::vector<Vec2> TangramBoard::Scaled(const geo::Polygon& polygon) const {
  std::vector<Vec2> corners;
  for (const geo::Point& corner : polygon.vertices) corners.push_back(Vec2(corner) * _gridSize);
  return corners;
}

std::vector<Vec2> TangramBoard::ScaledToWholePixels(const geo::Polygon& polygon) const {
  std::vector<Vec2> corners = Scaled(polygon);
  for (Vec2& corner : corners) corner = glm::roundEven(corner);
  return corners;
}

void TangramBoard::InitCanPlaceBg() {
  const Vec2 units(_levelData.columnCount, _levelData.lineCount);
  const Rect square = _frmPlay.frmCanPlaceBg->Box();
  // The longer side fills the frame's box and the shorter one shrinks in proportion, around the
  // same centre. In a box of 600 by 600, 10 columns and 5 lines give an area of 600 by 300 and a
  // grid unit of 60 by 60.
  const Rect area = Rect::Around(square.Center(), square.size * units / std::max(units.x, units.y));
  _gridSize = area.size / units;

  const auto outline = ScaledToWholePixels(_levelData.canPlaceContainer);
  // The three frames share one position and size, so the same board coordinates fit each of them.
  // The box has to be read before this loop changes it.
  for (tk::Widget* frame :
       std::array<tk::Widget*, 3>{_frmPlay.frmCanPlaceBg, _frmPlay.frmShadow, _frmPlay.frmFinish}) {
    frame->SetSize(area.size);
    frame->SetPosition(glm::roundEven(area.position));
  }
  _frmPlay.frmCanPlaceBg->graphMask->DrawPolygon(outline, Color::WHITE);
  _frmPlay.frmShadow->graphMask->DrawPolygon(outline, Color::WHITE);
  _frmPlay.frmCanPlaceBg->imgPlacedBg->SetPainter({this, &TangramBoard::DrawGrid});

  for (const geo::Polygon& hole : _levelData.lstHollowedPolygon) {
    const geo::Box bounds = hole.Bounds();
    auto* frame = _frmPlay.frmCanPlaceBg->AddChild(UITangramHollowedFrame::CreateInstance());
    frame->SetPosition(Vec2(bounds.min) * _gridSize);
    frame->SetSize(Vec2(bounds.Size()) * _gridSize);
    // The frame already stands at the hole's corner, so the outline is moved back to start at (0,
    // 0). Otherwise the offset would count twice.
    frame->imgMask->SetPath(gfx::Path::Polygon(ScaledToWholePixels(hole.Translated(-bounds.min))));
  }
}

void TangramBoard::DrawGrid(gfx::Canvas& canvas) const {
  const Color color = gfx::Paint("surface/45").Resolve();
  const Vec2 size = _frmPlay.frmCanPlaceBg->Size();
  // Only inner lines are drawn: 10 columns give 9 of them. Half the line's width is subtracted to
  // centre it on the border between two cells.
  for (int column = 1; column < _levelData.columnCount; ++column) {
    canvas.FillRect({{column * _gridSize.x - GRID_LINE / 2, 0}, {GRID_LINE, size.y}}, color);
  }
  for (int line = 1; line < _levelData.lineCount; ++line) {
    canvas.FillRect({{0, line * _gridSize.y - GRID_LINE / 2}, {size.x, GRID_LINE}}, color);
  }
}

void TangramBoard::InitShapeList() {
  for (int piece = 0; piece < _levelData.PieceCount(); ++piece) {
    auto* frame = UITangramShapeFrame::CreateInstance();
    Dress(*frame, piece, _levelData.lstPolygon[piece].Offset(SEAM));
    // The piece's picture is drawn by the board's own painter, so its lines meet those of the
    // board when the piece lies in its place.
    if (_look.hasRuledPieces) frame->imgIcon->SetPainter({this, &TangramBoard::DrawGrid});
    // Frames are added in piece order, because SizeOf and the users of Pieces find a frame by the
    // piece's index.
    _lstShapeFrame.push_back(_frmPlay.frmShapesLayer->AddChild(frame));
  }
}

void TangramBoard::Dress(UITangramShapeFrame& frame, int piece, const geo::Polygon& outline) const {
  const auto corners = Scaled(outline);
  // The size comes from the outline passed in, so a piece widened by SEAM also has a slightly
  // larger frame than its polygon in the level.
  frame.SetSize(Vec2(outline.Bounds().Size()) * _gridSize);
  frame.graphMask->DrawPolygon(corners, Color::WHITE);
  frame.graphEdge->SetPath(gfx::Path::Polygon(corners));
  // The pages repeat when there are more pieces than pages: with 6 pages, piece 7 gets page 1.
  frame.ctrlImage->SetIndex(piece % frame.ctrlImage->PageCount());
  // The picture lines up with the board when the piece lies where it belongs.
  frame.imgIcon->SetPosition(glm::roundEven(-Vec2(_levelData.lstStandardPos[piece]) * _gridSize));
}

void TangramBoard::ShowPreview(int piece, geo::Point position) {
  UITangramShapeShadowFrame& preview = *_frmPlay.frmShadow;
  const geo::Polygon placed = _levelData.lstPolygon[piece].Translated(position);
  preview.SetVisible(true);
  preview.ctrlCanPlace->SetIndex(1);
  preview.imgShadow->SetPosition(Vec2(position) * _gridSize);
  preview.imgShadow->SetSize(Vec2(placed.Bounds().Size()) * _gridSize);
  // The mask covers the whole board, so the outline is drawn where the piece would land. Without
  // this step the mask keeps the container's outline from InitCanPlaceBg, and the preview shows as
  // a rectangle.
  if (_look.previewsOutline) preview.graphMask->DrawPolygon(Scaled(placed), Color::WHITE);
}

void TangramBoard::HidePreview() { _frmPlay.frmShadow->SetVisible(false); }

void TangramBoard::RefreshGuideTransition(int step) {
  // The old step is taken down before the new one is looked up. The exchange empties the member
  // first, so it never points to a transition or frame that has been given up.
  if (_currGuideTransition) std::exchange(_currGuideTransition, nullptr)->Stop();
  if (_frmGuideShape) std::exchange(_frmGuideShape, nullptr)->Dispose();
  const auto& names = _levelData.lstGuideTransition;
  // A level without guide steps stops here, and so does the step after the last piece, which
  // leaves the old guide removed and nothing in its place.
  if (step >= std::ssize(names) || step >= _levelData.PieceCount()) return;
  _currGuideTransition = _frmPlay.FindTransition(names[step]);
  if (!_currGuideTransition) return;
  _currGuideTransition->Play(tk::Transition::FOREVER);

  _frmGuideShape = UITangramShapeFrame::CreateInstance();
  // Inserting at the index of graphShapes puts the marker directly before it in the order of
  // children.
  _frmPlay.AddChildAt(_frmGuideShape, _frmPlay.IndexOf(_frmPlay.graphShapes));
  Dress(*_frmGuideShape, step, _levelData.lstPolygon[step]);
  _frmGuideShape->SetCorner(glm::roundEven(ToPixels(_levelData.lstStandardPos[step])));
  // The marker only shows the place and must not take touches meant for the pieces.
  _frmGuideShape->SetTouchable(false);
  _frmGuideShape->tFlashing->Play(tk::Transition::FOREVER);
}

void TangramBoard::ShowFinishEffect() {
  gfx::Path filled = gfx::Path::Polygon(ScaledToWholePixels(_levelData.canPlaceContainer));
  // Each hole is copied, because reversing its corners must not change the stored level. The
  // container runs clockwise and the reversed hole the other way, so their windings cancel inside
  // the hole, 1 − 1 = 0, and it stays out of the fill.
  for (geo::Polygon hole : _levelData.lstHollowedPolygon) {
    std::ranges::reverse(hole.vertices);
    filled.Append(gfx::Path::Polygon(ScaledToWholePixels(hole)));
  }
  _frmPlay.frmFinish->gpMask->SetFill(Color::WHITE);
  _frmPlay.frmFinish->gpMask->SetPath(std::move(filled));
  _frmPlay.AddChild(_frmPlay.frmFinish)->SweepShape();
}

}  // namespace cabinet::tangram
