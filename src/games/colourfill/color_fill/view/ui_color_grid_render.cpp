/*
 * Puts the art of one colour-fill cell on screen in separate layers: the piece, the mark on it,
 * and the blink effect. Sprite names become addresses in the game's UI package through
 * `SpriteUrl`. Cells are redrawn in place, so each call also undoes what an earlier piece or mark
 * left behind.
 */
#include "games/colourfill/color_fill/view/ui_color_grid_render.h"

#include "UI/ColorFill/UIColorIcon.h"
#include "core/game_path.h"
#include "games/colourfill/color_fill/rules/sprites.h"
#include "ui/ui_package_name.h"

namespace cabinet::UI::ColorFill {
namespace {

std::string SpriteUrl(std::string_view sprite) {
  return GamePath::GetUiResUrl(UIPackageName::COLOR_FILL, sprite);
}

}  // namespace

void UIColorGridRender::ShowPiece(const colorfill::PointStruct& point, IVec2 boardSize,
                                  bool isBlocked) {
  colorLoader->imgColor->SetUrl(
      SpriteUrl(GetGridColorResName(point.colorType, point.shapeType, isBlocked)));
  // Rotation and scale are set even when the piece needs neither, or a former start piece would
  // stay turned or mirrored. Only a point with a next and no last one can be mirrored.
  SetColorRotation(PieceRotation(point).value_or(0));
  SetColorScale(point.nextPoint && !point.lastPoint ? StartPointScale(point, boardSize) : 1);
}

void UIColorGridRender::ShowState(std::string_view sprite) {
  icon_state->SetVisible(!sprite.empty());
  icon_state->SetRotation(0);
  if (!sprite.empty()) icon_state->SetUrl(SpriteUrl(sprite));
}

void UIColorGridRender::SetArrowRotate(colorfill::ArrowType type) {
  using enum colorfill::ArrowType;
  // `DOWN` needs no turn, and the bent arrows have pictures of their own, so they stay at 0.
  icon_state->SetRotation(type == UP ? 180 : type == RIGHT ? -90 : type == LEFT ? 90 : 0);
}

void UIColorGridRender::ShowEffect(std::string_view sprite) {
  icon_effect->SetUrl(SpriteUrl(sprite));
  icon_effect->SetVisible(true);
}

void UIColorGridRender::SetColorRotation(float angle) { colorLoader->imgColor->SetRotation(angle); }

void UIColorGridRender::SetColorScale(float scaleY) {
  colorLoader->imgColor->SetScale({1, scaleY});
}

}  // namespace cabinet::UI::ColorFill
