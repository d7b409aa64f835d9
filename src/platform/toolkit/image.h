#pragma once

#include <memory>
#include <string>

#include "platform/gfx/palette.h"
#include "platform/toolkit/widget.h"

namespace cabinet::gfx {
class Art;
}

namespace cabinet::tk {

/// Shows SVG art, which it loads by address, or a picture.
class Image : public Widget {
 public:
  enum class Fit { CONTAIN, STRETCH, COVER };

  /// "ui://Package/icons/back", or a resource path such as "Textures/board", with no extension.
  /// Art that cannot be loaded is logged. Then, as for an empty address, nothing shows.
  void SetUrl(std::string url);
  const std::string& Url() const { return _url; }
  /// Shown, stretched over the box, in place of the art; see `Widget::Snapshot`.
  void SetPicture(std::shared_ptr<const gfx::Picture> picture);

  /// Multiplies the art's colours: white art takes this colour.
  void SetColor(gfx::Paint color);
  const gfx::Paint& Color() const { return _color; }
  void SetFit(Fit fit);

  /// Whether what it shows is more than half opaque there. A touch on the image itself takes the
  /// whole box.
  bool Contains(Vec2 point) const override;
  bool SetProperty(const Property& property) override;
  Vec2 NaturalSize() const override;

 protected:
  void OnDraw(gfx::Canvas& canvas) override;
  Widget* OnHitTest(Vec2 point) override;

 private:
  Rect ArtBox() const;

  std::string _url;
  std::shared_ptr<const gfx::Art> _art;
  std::shared_ptr<const gfx::Picture> _picture;
  gfx::Paint _color = cabinet::Color::WHITE;
  Fit _fit = Fit::CONTAIN;
};

}  // namespace cabinet::tk
