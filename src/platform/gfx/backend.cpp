/*
 * Lets cairo draw straight into a picture's pixels, without a copy, and translates colours,
 * transforms and paths into cairo's terms.
 */
#include "platform/gfx/backend.h"

namespace cabinet::gfx {

Surface SurfaceOn(const Picture& picture) {
  // Cairo wants a writable pointer even for a surface that is only read, so a surface on a const
  // picture must serve as a source only.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(picture.Row(0)));
  const IVec2 size = picture.Size();
  return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, size.x, size.y,
                                                     size.x * static_cast<int>(sizeof(Pixel))));
}

// The surface's owner ends with this statement, but the context holds its own reference to it.
Context ContextOn(Picture& picture) { return Context(cairo_create(SurfaceOn(picture).get())); }

cairo_matrix_t ToMatrix(const Transform& t) {
  return {t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y};
}

void SetSource(cairo_t* context, Color color) {
  cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

void Trace(cairo_t* context, const Path& path, const Transform& transform) {
  cairo_new_path(context);
  // Hands out the points one after another. A close takes none, which is why it is tested first; a
  // move or a line takes one, and a curve three.
  auto next = [&, point = path.Points().begin()]() mutable { return transform(*point++); };
  for (Path::Verb verb : path.Verbs()) {
    if (verb == Path::Verb::CLOSE) {
      cairo_close_path(context);
    } else if (const Vec2 a = next(); verb == Path::Verb::MOVE) {
      cairo_move_to(context, a.x, a.y);
    } else if (verb == Path::Verb::LINE) {
      cairo_line_to(context, a.x, a.y);
    } else {
      const Vec2 b = next(), c = next();
      cairo_curve_to(context, a.x, a.y, b.x, b.y, c.x, c.y);
    }
  }
}

}  // namespace cabinet::gfx
