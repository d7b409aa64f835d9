/*
 * Opens a desktop window through SDL, turns SDL's events into the app's input, and copies finished
 * pixels onto it. Control runs both ways through shared singletons: `Poll` first carries out the
 * wishes set in `Screen`, then drains the event queue into `Input`, `Process` and the measured
 * screen size. Window events also mark the picture as lost, until `Present` has drawn a new one.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include <string_view>

#include "platform/base/data_error.h"
#include "platform/host/input.h"
#include "platform/host/process.h"
#include "platform/host/screen.h"

namespace cabinet::host {
namespace {

bool ConnectToDisplay() {
  // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // The picture is made by the processor, and X11 can show it with no detour over a GPU.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return true;
}

IVec2 DefaultSize() {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return DESIGN_SIZE;
  // Fits the height and derives the width from it, in whole pixels: 1080 usable rows leave 1016,
  // and 1016 * 640 / 1136 gives 572.
  const int roomForTitleBar = 64;
  const int height = std::min(display.h - roomForTitleBar, DESIGN_SIZE.y);
  return {height * DESIGN_SIZE.x / DESIGN_SIZE.y, height};
}

Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_0 && code <= SDLK_9) return DigitKey(code - SDLK_0);
  // SDL numbers the keypad 1 to 9 and then 0, so the last key comes out as (9 + 1) % 10 = 0.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_0) return DigitKey((code - SDLK_KP_1 + 1) % 10);
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::RETURN;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_KP_MINUS: return Key::KEYPAD_MINUS;
    default: return Key::NONE;
  }
}

SDL_Window* OpenWindow(std::optional<IVec2> size) {
  // SDL reads this as video starts, and would otherwise hold the screen saver off, against
  // `_isKeptAwake` starting as false.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Require(ConnectToDisplay(), "there is no display to open a window on");
  const IVec2 first = size ? *size : DefaultSize();
  SDL_Window* window =
      SDL_CreateWindow(Process::inst().productName.c_str(), SDL_WINDOWPOS_CENTERED,
                       SDL_WINDOWPOS_CENTERED, first.x, first.y, SDL_WINDOW_RESIZABLE);
  Require(window != nullptr, "can't open a window: {}", SDL_GetError());
  return window;
}

}  // namespace

Window::Window(std::optional<IVec2> size) : _window(OpenWindow(size)) {
  SDL_SetWindowMinimumSize(_window, DESIGN_SIZE.x / 4, DESIGN_SIZE.y / 4);
  if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
    Screen::inst().dpi = dpi;
  }
  // Gives `Screen` the real size before the first event comes.
  Measure();
}

Window::~Window() {
  // `SDL_Quit` ends every SDL subsystem, not just video, so other users of SDL must be done by
  // now.
  SDL_DestroyWindow(_window);
  SDL_Quit();
}

void Window::Poll() {
  const Screen& screen = Screen::inst();
  // The exchange stores the new wish and yields the old one, so SDL is called only when the wish
  // changes.
  if (std::exchange(_isFullScreen, screen.fullScreen) != screen.fullScreen) {
    SDL_SetWindowFullscreen(_window, screen.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  if (std::exchange(_isKeptAwake, screen.keepAwake) != screen.keepAwake) {
    screen.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

// SDL reports the first finger as the mouse.
void Window::Handle(const SDL_Event& event) {
  using enum InputEvent::Type;
  Input& input = Input::inst();
  switch (event.type) {
    case SDL_QUIT: return Process::inst().Quit();
    case SDL_MOUSEMOTION:
      _pointer = {event.motion.x, event.motion.y};
      return input.Push({MOVE, _pointer});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      _pointer = {event.button.x, event.button.y};
      return input.Push({event.button.state == SDL_PRESSED ? PRESS : RELEASE, _pointer});
    // The wheel is placed where the pointer was last seen. The sign is turned, so scrolling
    // towards the user counts as positive.
    case SDL_MOUSEWHEEL: return input.Push({WHEEL, _pointer, -event.wheel.preciseY});
    case SDL_TEXTINPUT: return input.Push({.type = TEXT, .text = event.text.text});
    case SDL_KEYDOWN: {
      const Key key = KeyOf(event.key.keysym.sym);
      // Only backspace repeats: a held back key would close every window.
      if (key == Key::NONE || (event.key.repeat && key != Key::BACKSPACE)) return;
      return input.Push({.type = KEY, .key = key});
    }
    case SDL_WINDOWEVENT:
      // Reads the window's present flags instead of the kind of event, so one rule serves them
      // all. A hidden window counts as minimised.
      _isMinimised = SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
      _needsPicture = true;
      return Measure();
  }
}

void Window::Measure() {
  IVec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  Screen::inst().size = glm::max(size, 1);
}

void Window::Present(const std::uint32_t* pixels, IVec2 size) {
  SDL_Surface* target = SDL_GetWindowSurface(_window);
  // Leaves `_needsPicture` as it was, so a picture that was due stays due.
  if (!target) return;
  // Wraps the caller's pixels without a copy. The cast is sound because the blit only reads them,
  // and this format ignores the alpha byte.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(pixels), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGB888);
  SDL_BlitSurface(picture, nullptr, target, nullptr);
  SDL_FreeSurface(picture);
  SDL_UpdateWindowSurface(_window);
  _needsPicture = false;
}

}  // namespace cabinet::host
