#pragma once

namespace cabinet::gfx {

/// Whatever changes how the screen looks calls this. A frame in which nothing did draws nothing.
void RequestRedraw();

/// Whether a redraw was requested since the last call. The frame loop asks just before it draws.
bool TakeRedrawRequest();

}  // namespace cabinet::gfx
