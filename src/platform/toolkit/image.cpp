/*
 * Shows one of two things in the widget's box: shared vector art found by its address, or a
 * picture that takes the art's place while one is set. The setters store their value and ask for a
 * redraw. ArtBox alone decides where art lies, and both drawing and the opacity test use it, so
 * the two agree. It divides by the art's size, so callers check that there is art first.
 */
#include "platform/toolkit/image.h"

#include <utility>

#include "platform/base/data_error.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "platform/gfx/art.h"
#include "platform/gfx/canvas.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/property.h"

namespace cabinet::tk {
namespace {

struct ArtByUrl {
  std::map<std::string, std::shared_ptr<const gfx::Art>> loaded;
};

std::shared_ptr<const gfx::Art> LoadArt(const std::string& url) {
  if (url.empty()) return nullptr;
  // The null entry goes in before loading, so an address that fails is remembered too: later calls
  // give null without trying or logging again.
  const auto [entry, isNew] = Instance<ArtByUrl>().loaded.try_emplace(url);
  if (!isNew) return entry->second;
  const std::string path = Packages::inst().ResourcePath(url);
  if (const auto file = PathInside(engine::Resources::inst().Root(), path + ".svg")) {
    entry->second = gfx::Art::Load(*file);
  } else {
    Log::Error("@Image {} is outside the resources", url);
  }
  return entry->second;
}

}  // namespace

void Image::SetUrl(std::string url) {
  // While a picture shows, the same address must still go through, as that is what drops the
  // picture and brings the art back.
  if (url == _url && !_picture) return;
  _url = std::move(url);
  _art = LoadArt(_url);
  SetPicture(nullptr);
}

void Image::SetPicture(std::shared_ptr<const gfx::Picture> picture) {
  _picture = std::move(picture);
  Invalidate();
}

void Image::SetColor(gfx::Paint color) {
  if (std::exchange(_color, color) != color) Invalidate();
}

void Image::SetFit(Fit fit) {
  _fit = fit;
  Invalidate();
}

Rect Image::ArtBox() const {
  if (_fit == Fit::STRETCH) return {{}, Size()};
  // A 50×50 art in a 200×100 box has the ratios 4 and 2. CONTAIN takes 2, for 100×100 in the
  // middle; COVER takes 4, for 200×200, which OnDraw has to clip.
  const Vec2 ratio = Size() / _art->Size();
  const float scale = _fit == Fit::COVER ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
  return Rect::Around(Size() / 2.f, _art->Size() * scale);
}

Vec2 Image::NaturalSize() const { return _art ? _art->Size() : Vec2(); }

bool Image::Contains(Vec2 point) const {
  if (!Widget::Contains(point)) return false;
  if (_picture) return _picture->At(point / Size() * Vec2(_picture->Size())).a > 0.5f;
  if (!_art) return false;
  const Rect box = ArtBox();
  // Only one pixel of the art is rendered, shifted so that the point lands on that pixel's middle
  // at 0.5. White leaves the tint out, so a translucent colour does not change the answer.
  gfx::Picture probe({1, 1});
  _art->Render(probe,
               gfx::Transform::Translation(box.position - point + 0.5f) *
                   gfx::Transform::Scaling(box.size / _art->Size()),
               cabinet::Color::WHITE);
  return probe.At({}).a > 0.5f;
}

Widget* Image::OnHitTest(Vec2 point) {
  return TakesTouches() && Widget::Contains(point) ? this : nullptr;
}

void Image::OnDraw(gfx::Canvas& canvas) {
  if (_picture) return canvas.Draw(*_picture, {{}, Size()});
  if (!_art) return;
  if (_fit == Fit::COVER) canvas.Clip({{}, Size()});
  canvas.Draw(*_art, ArtBox(), _color.Resolve());
}

bool Image::SetProperty(const Property& property) {
  if (property.name == "src") {
    SetUrl(property.Url());
    Require(_art || _url.empty(), "no picture {}", _url);
  } else if (property.name == "color") {
    SetColor(property.Paint());
  } else if (property.name == "fit") {
    // The words must stand in the order of the Fit values, as the index of the choice is cast to
    // one.
    SetFit(static_cast<Fit>(property.Choice({"contain", "stretch", "cover"})));
  } else {
    return Widget::SetProperty(property);
  }
  return true;
}

}  // namespace cabinet::tk
