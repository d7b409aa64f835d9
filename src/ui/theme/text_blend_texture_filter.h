#pragma once

#include "platform/engine/material.h"
#include "platform/toolkit/text_field.h"

namespace cabinet {

/// Fills the glyphs of a text field with a texture, for as long as it is attached.
class TextBlendTextureFilter : public Tracked {
 public:
  static constexpr char FILTER_KEY[] = "BLEND_TEXTURE";

  /// Leaves the field that it was attached to before.
  void Attach(tk::TextField* target);
  /// Gives the field its plain look back, and lets go of the texture.
  void Dispose();

  /// They show when the field is next drawn. Without a texture, the text is drawn plainly.
  engine::Asset<engine::Texture> blendTexture;
  bool isRotate90Degrees = false;
  /// In square tiles, and not stretched over the whole text.
  bool isRepeat = false;

 private:
  void Draw(gfx::Canvas& canvas, const gfx::Text& text, Color color) const;
  void DrawTexture(gfx::Canvas& canvas, const Rect& area, Color color) const;

  Handle<tk::TextField> _target;
};

}  // namespace cabinet
