/*
 * Draws shapes, sprites and pictures through a Painter, which holds the current transform, clip
 * and opacity and the sheet being drawn on. Boxes and sprites go to the pixel routines where the
 * transform allows it, and paths go to cairo. Both routes report their area through Touch, so a
 * sheet knows which part of it has been used. Faded and masked drawing swaps in a layer as the
 * sheet, runs the callback, and then merges the layer into the sheet below.
 */
#include "platform/gfx/canvas.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/base/singleton.h"
#include "platform/gfx/backend.h"
#include "platform/gfx/pixels.h"
#include "platform/gfx/sprite_cache.h"

namespace cabinet::gfx {
namespace {

/// Clear pictures for layers to draw on, kept because a fresh one costs more than drawing on it.
class SparePictures {
 public:
  std::unique_ptr<Picture> Take(IVec2 size) {
    // Spares of another size are dropped here, so pictures from before a change of size don't pile
    // up.
    std::erase_if(_spares, [&](const auto& spare) { return spare->Size() != size; });
    if (_spares.empty()) return std::make_unique<Picture>(size);
    auto spare = std::move(_spares.back());
    _spares.pop_back();
    return spare;
  }
  void GiveBack(std::unique_ptr<Picture> picture) { _spares.push_back(std::move(picture)); }

 private:
  std::vector<std::unique_ptr<Picture>> _spares;
};

/// A picture being drawn on, and the part of it that has been.
struct Sheet {
  Picture* picture;
  PixelBox drawn;
  Context context;
};

/// A clear sheet for the time being.
class Layer : public Sheet {
 public:
  explicit Layer(IVec2 size) : _own(Instance<SparePictures>().Take(size)) { picture = _own.get(); }
  ~Layer() {
    // The context draws on the picture's pixels, so it has to go before they are cleared and
    // handed on.
    context.reset();
    // Only the box recorded as drawn is cleared. Anything painted without going through Touch
    // would show up in the next layer that takes this picture.
    Clear(*_own, drawn);
    Instance<SparePictures>().GiveBack(std::move(_own));
  }

 private:
  std::unique_ptr<Picture> _own;
};

Transform Stretch(const Rect& from, const Rect& to) {
  // Read from right to left. From a 100 by 50 rectangle at (0, 0) to a 200 by 100 one at (10, 20),
  // the point (50, 25) scales to (100, 50) and lands on (110, 70), centre on centre.
  return Transform::Translation(to.position) * Transform::Scaling(to.size / from.size) *
         Transform::Translation(-from.position);
}

/// The size is rounded apart from the place, so that it does not waver while the thing moves.
PixelBox SnapKeepingSize(const Rect& rect) {
  // A span from 3.4 to 13.8 is 10.4 wide and keeps 10 pixels, from 4 to 14. Rounding its two ends
  // separately would give 3 to 14, and 11 pixels.
  const IVec2 size = PixelBox::Nearest({{}, rect.size}).max;
  const IVec2 corner = PixelBox::Nearest(Rect::Around(rect.Center(), size)).min;
  return {corner, corner + size};
}

}  // namespace

class Canvas::Painter {
 public:
  struct State {
    Transform transform;
    // In pixels of the target, unlike the rectangles that callers pass in.
    PixelBox clip;
    float opacity = 1;
  };

  explicit Painter(Picture& target) : state{.clip = {{}, target.Size()}}, _base{&target} {}

  Color Faded(Color color) const { return color.WithAlpha(color.a * state.opacity); }
  Picture& Target() const { return *_sheet->picture; }

  /// The part of the box inside the clip, which then counts as drawn.
  PixelBox Touch(PixelBox box) {
    box = box & state.clip;
    _sheet->drawn = _sheet->drawn | box;
    return box;
  }

  /// A context that works in pixels and is clipped, or null when nothing of `bounds` would show.
  cairo_t* Begin(const Rect& bounds) {
    // The extra pixel on each side leaves room for smoothed edges.
    const PixelBox area = Touch(PixelBox::Around(state.transform.Bounds(bounds).Grown(1)));
    // A transform without an inverse would put cairo's context into an error state that lasts, and
    // later drawing shares this context.
    if (area.IsEmpty() || !state.transform.Inverse()) return nullptr;
    if (!_sheet->context) {
      _sheet->context = ContextOn(Target());
      cairo_set_line_join(_sheet->context.get(), CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(_sheet->context.get(), CAIRO_LINE_CAP_ROUND);
      cairo_set_tolerance(_sheet->context.get(), 0.2);
    }
    cairo_t* context = _sheet->context.get();
    // Cairo takes short cuts on a surface that it believes to be still clear.
    cairo_surface_mark_dirty(cairo_get_target(context));
    // StrokePath leaves its matrix behind, and a cairo clip can only shrink, so both are reset
    // before the new area is set in pixels.
    cairo_identity_matrix(context);
    cairo_reset_clip(context);
    cairo_rectangle(context, area.min.x, area.min.y, area.Size().x, area.Size().y);
    cairo_clip(context);
    return context;
  }

  /// False when the transform turns or squeezes the corners, and a path has to do.
  bool PaintBox(const Rect& rect, float radius, float border, Color color) {
    const Vec2 scale = state.transform.Magnification();
    const bool isEven = std::abs(scale.x - scale.y) <= 0.01f * scale.x;
    // A square with a radius of at least half its side is a circle, which looks the same however
    // it is turned.
    const bool isCircle = rect.size.x == rect.size.y && 2 * radius >= rect.size.x;
    // Uneven scaling would make corners elliptical and borders unequally thick. A plain filled box
    // has neither, so it may pass.
    if (!isEven && (radius > 0 || border > 0)) return false;
    if (!state.transform.KeepsUpright() && !isCircle) return false;

    const PixelBox box =
        isCircle
            ? SnapKeepingSize(Rect::Around(state.transform(rect.Center()), rect.size * scale.x))
            : PixelBox::Nearest(state.transform.Bounds(rect));
    if (const PixelBox area = Touch(box); !area.IsEmpty()) {
      // The painter of the box gets the full box besides the visible area, so the corners stay in
      // place when the clip cuts through it.
      PaintRoundedBox(Target(), area, box, radius * scale.x, border * scale.x, Faded(color));
    }
    return true;
  }

  // Uses `opacity` as it is given, so callers must already have included the state's own.
  void PaintStretched(const Picture& picture, const Rect& rect, float opacity) {
    // The inverse leads from a pixel of the target back to its place in the picture.
    const auto toPicture = (state.transform * Stretch({{}, picture.Size()}, rect)).Inverse();
    if (!toPicture) return;
    const PixelBox area = Touch(PixelBox::Around(state.transform.Bounds(rect).Grown(1)));
    BlendTransformed(Target(), area, picture, *toPicture, opacity);
  }

  void DrawOn(Sheet& sheet, PixelBox clip, const std::function<void()>& draw) {
    // The opacity starts again at 1 because Merge applies the outer one. Under a Fade of 0.5,
    // DrawFaded with 0.5 draws its parts in full and merges them at 0.25.
    const State before = std::exchange(state, {state.transform, clip});
    Sheet* below = std::exchange(_sheet, &sheet);
    draw();
    _sheet = below;
    state = before;
  }

  void Merge(const Sheet& layer, float opacity) {
    // Touch also marks the layer's area on the sheet below, which keeps nested layers cleared and
    // merged in full. The layer is as large as the target, so it needs no offset.
    Blend(Target(), Touch(layer.drawn), *layer.picture, {}, opacity * state.opacity);
  }

  State state;
  std::vector<State> saved;

 private:
  Sheet _base;
  // Points into the painter itself, so a painter must not be copied or moved.
  Sheet* _sheet = &_base;
};

Canvas::Canvas(Picture& target) : _painter(new Painter(target)) {
  // Each new canvas counts as a frame for the sprite cache.
  Instance<SpriteCache>().BeginFrame();
}

Canvas::~Canvas() = default;

Canvas::Scope::Scope(Canvas& canvas) : _canvas(canvas) {
  canvas._painter->saved.push_back(canvas._painter->state);
}

Canvas::Scope::~Scope() {
  // Takes back the newest saved state, so scopes must end in the reverse order of their beginning.
  _canvas._painter->state = _canvas._painter->saved.back();
  _canvas._painter->saved.pop_back();
}

void Canvas::Apply(const Transform& transform) {
  // The new transform goes on the right and acts first, in the caller's current units: after a
  // scaling by 2, a shift by 10 moves things 20 pixels.
  _painter->state.transform = ToPixels() * transform;
}

void Canvas::Fade(float opacity) { _painter->state.opacity *= std::clamp(opacity, 0.f, 1.f); }

void Canvas::Clip(const Rect& rect) {
  // The clip can only shrink here; the end of a Scope is what widens it again.
  _painter->state.clip = _painter->state.clip & PixelBox::Nearest(ToPixels().Bounds(rect));
}

const Transform& Canvas::ToPixels() const { return _painter->state.transform; }

bool Canvas::CanShow(const Rect& rect) const {
  return !(PixelBox::Around(ToPixels().Bounds(rect)) & _painter->state.clip).IsEmpty();
}

void Canvas::Fill(Color color) {
  const PixelBox all = _painter->Touch(_painter->state.clip);
  if (!all.IsEmpty()) PaintRoundedBox(_painter->Target(), all, all, 0, 0, _painter->Faded(color));
}

void Canvas::FillRect(const Rect& rect, Color color, float radius) {
  if (color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  if (!_painter->PaintBox(rect, radius, 0, color)) FillPath(Path::RoundedRect(rect, radius), color);
}

void Canvas::OutlineRect(const Rect& rect, Color color, float width, float radius) {
  if (color.a <= 0 || width <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  if (_painter->PaintBox(rect, radius, width, color)) return;
  // Cairo centres a stroke on its path, so the path moves in by half the width. For a width of 4
  // and a radius of 10, it runs 2 inside the edge with a radius of 8, and the line's outer edge
  // meets the rectangle.
  StrokePath(Path::RoundedRect(rect.Grown(-width / 2), radius - width / 2), {color, width});
}

void Canvas::FillCircle(Vec2 center, float radius, Color color) {
  FillRect(Rect::Around(center, Vec2(2 * radius)), color, radius);
}

void Canvas::FillPath(const Path& path, Color color) {
  if (color.a <= 0 || path.IsEmpty()) return;
  cairo_t* context = _painter->Begin(path.Bounds());
  if (!context) return;
  // The points are mapped here, while the context works in pixels. StrokePath sets the matrix
  // instead, so that the pen's width and dashes are transformed as well.
  Trace(context, path, ToPixels());
  SetSource(context, _painter->Faded(color));
  cairo_fill(context);
}

void Canvas::StrokePath(const Path& path, const Pen& pen) {
  if (pen.color.a <= 0 || pen.width <= 0 || path.IsEmpty()) return;
  cairo_t* context = _painter->Begin(path.Bounds().Grown(pen.width));
  if (!context) return;
  const cairo_matrix_t matrix = ToMatrix(ToPixels());
  cairo_set_matrix(context, &matrix);
  Trace(context, path, {});
  SetSource(context, _painter->Faded(pen.color));
  cairo_set_line_width(context, pen.width);
  const double dashes[] = {pen.dash.x, pen.dash.y};
  // Set on every stroke, since the context keeps the dashes of the one before. A dash of (6, 4)
  // draws 6 and skips 4; without a gap the count is 0 and the line is solid.
  cairo_set_dash(context, dashes, pen.dash.x >= 0 && pen.dash.y > 0 ? 2 : 0, 0);
  cairo_stroke(context);
}

void Canvas::Draw(const Sprite& sprite, Color color) { Draw(sprite, sprite.Bounds(), color); }

void Canvas::Draw(const Sprite& sprite, const Rect& rect, Color color) {
  const float opacity = _painter->Faded(color).a;
  if (opacity <= 0 || rect.size.x <= 0 || rect.size.y <= 0 || !CanShow(rect)) return;
  // The opacity is applied when blending, so the cache is asked for the same raster however faded
  // the sprite is.
  color.a = 1;
  auto& cache = Instance<SpriteCache>();
  const Transform& toPixels = ToPixels();

  if (toPixels.KeepsUpright()) {
    const PixelBox box = SnapKeepingSize(toPixels.Bounds(rect));
    if (box.IsEmpty()) return;
    // Keeps only the directions of the axes, such as a mirroring; the scale is already in the
    // box's size.
    const Transform orientation{glm::sign(toPixels.xAxis), glm::sign(toPixels.yAxis)};
    // Without a raster from here, the sprite takes the stretched route below.
    if (const auto raster = cache.Settled(sprite, color, box.Size(), orientation)) {
      Blend(_painter->Target(), _painter->Touch(box), *raster, box.min, opacity);
      return;
    }
  }
  // The size before any turn: 50 by 20 at a scale of 2 asks for 100 by 40.
  const PixelBox size = PixelBox::Around({{}, rect.size * toPixels.Magnification()});
  if (size.IsEmpty()) return;
  _painter->PaintStretched(*cache.Stretchable(sprite, color, size.max), rect, opacity);
}

void Canvas::Draw(const Picture& picture, const Rect& rect) {
  const Transform& toPixels = ToPixels();
  const PixelBox box = SnapKeepingSize(toPixels.Bounds(rect));
  const bool isUnturned = toPixels.KeepsUpright() && toPixels.xAxis.x > 0 && toPixels.yAxis.y > 0;
  // Pixels can be copied one to one only at the same size and without mirroring or turning.
  if (isUnturned && box.Size() == picture.Size()) {
    Blend(_painter->Target(), _painter->Touch(box), picture, box.min, _painter->state.opacity);
  } else {
    _painter->PaintStretched(picture, rect, _painter->state.opacity);
  }
}

void Canvas::DrawFaded(float opacity, const std::function<void()>& draw) {
  Layer layer(_painter->Target().Size());
  _painter->DrawOn(layer, _painter->state.clip, draw);
  _painter->Merge(layer, opacity);
}

void Canvas::DrawMasked(const std::function<void()>& drawMask, bool reversed,
                        const std::function<void()>& draw) {
  const PixelBox clip = _painter->state.clip;
  Layer mask(_painter->Target().Size()), content(_painter->Target().Size());
  _painter->DrawOn(mask, clip, drawMask);
  // Unreversed, nothing can show where the mask drew nothing, so the content is limited to that
  // part. Reversed, it can show anywhere in the clip.
  _painter->DrawOn(content, reversed ? clip : mask.drawn, draw);
  // Beyond the mask's drawn part there is nothing to do: reversed content stays whole there, and
  // ordinary content was clipped away.
  ApplyMask(*content.picture, content.drawn & mask.drawn, *mask.picture, reversed);
  _painter->Merge(content, 1);
}

}  // namespace cabinet::gfx
