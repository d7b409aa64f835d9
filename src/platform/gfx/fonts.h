#pragma once

// Only this folder includes it.

#include <pango/pango.h>

namespace cabinet::gfx {

/// The context that all text is laid out in. It sees only the app's own fonts, and neither hints
/// nor rounds, so text looks the same on every machine and keeps its shape at every scale.
PangoContext* FontContext();

}  // namespace cabinet::gfx
