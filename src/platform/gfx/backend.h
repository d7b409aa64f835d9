#pragma once

// The meeting place of this folder's types and cairo's. Only this folder includes it.

#include <cairo.h>

#include <memory>

#include "platform/gfx/path.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/transform.h"

namespace cabinet::gfx {

template <auto RELEASE>
struct Releaser {
  void operator()(auto* resource) const { RELEASE(resource); }
};
/// Owns a C library's `T`, and gives it to `RELEASE` in the end.
template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, Releaser<RELEASE>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

/// Both share the picture's pixels, and must not outlive it.
Surface SurfaceOn(const Picture& picture);
Context ContextOn(Picture& picture);

cairo_matrix_t ToMatrix(const Transform& transform);
void SetSource(cairo_t* context, Color color);
/// Makes the mapped path the context's current one.
void Trace(cairo_t* context, const Path& path, const Transform& transform);

}  // namespace cabinet::gfx
