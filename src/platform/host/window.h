#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/vector.h"

struct SDL_Window;
union SDL_Event;

namespace cabinet::host {

/// The app's window on the desktop.
class Window {
 public:
  /// Without a size, the design's shape is fitted to the display. Throws a `DataError` when there
  /// is no display.
  explicit Window(std::optional<IVec2> size);
  Window(const Window&) = delete;
  ~Window();

  /// Passes on what happened to `Input`, `Screen` and `Process` (closing the window, SIGINT and
  /// SIGTERM ask it to quit), and acts on the screen's wishes.
  void Poll();
  bool IsMinimised() const { return _isMinimised; }
  /// Whether it has lost its picture since the last `Present`.
  bool NeedsPicture() const { return _needsPicture; }

  /// Shows rows of 0xAARRGGBB pixels.
  void Present(const std::uint32_t* pixels, IVec2 size);

 private:
  void Handle(const SDL_Event& event);
  void Measure();

  SDL_Window* _window;
  Vec2 _pointer{};
  bool _isMinimised = false;
  bool _needsPicture = true;
  bool _isFullScreen = false;
  bool _isKeptAwake = false;
};

}  // namespace cabinet::host
