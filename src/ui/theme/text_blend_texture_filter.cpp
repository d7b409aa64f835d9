/*
 * Makes a text field draw its glyphs as a mask, through which a texture is painted with the text's
 * colour.
 */
#include "ui/theme/text_blend_texture_filter.h"

#include "platform/gfx/canvas.h"

namespace cabinet {

void TextBlendTextureFilter::Attach(tk::TextField* target) {
  if (_target) _target->SetFilter({});
  _target = target;
  if (target) target->SetFilter({this, &TextBlendTextureFilter::Draw});
}

void TextBlendTextureFilter::Dispose() {
  Attach(nullptr);
  blendTexture = nullptr;
}

void TextBlendTextureFilter::Draw(gfx::Canvas& canvas, const gfx::Text& text, Color color) const {
  if (!blendTexture) return canvas.Draw(text, color);
  canvas.DrawMasked([&] { canvas.Draw(text); }, false,
                    [&] { DrawTexture(canvas, text.Block(), color); });
}

void TextBlendTextureFilter::DrawTexture(gfx::Canvas& canvas, const Rect& area, Color color) const {
  // A height of 0 would make repeated tiles 0 wide, and the loop endless.
  if (area.size.x <= 0 || area.size.y <= 0) return;
  // Text of 100 by 30 gets square tiles at 0, 30, 60 and 90; the mask trims the last.
  const Vec2 tile = isRepeat ? Vec2(area.size.y) : area.size;
  for (Vec2 corner = area.position; corner.x < area.Max().x; corner.x += tile.x) {
    const gfx::Canvas::Scope scope(canvas);
    if (isRotate90Degrees) {
      // The x axis now runs down and y runs left from the tile's top right corner, so the swapped
      // size fills the tile.
      canvas.Apply({.xAxis = {0, 1}, .yAxis = {-1, 0}, .origin = corner + Vec2(tile.x, 0)});
      canvas.Draw(*blendTexture, {{}, {tile.y, tile.x}}, color);
    } else {
      canvas.Draw(*blendTexture, {corner, tile}, color);
    }
  }
}

}  // namespace cabinet
