#pragma once

#include <functional>

#include "app/app_options.h"
#include "platform/gfx/picture.h"

namespace cabinet {

/// One run of the app, from launch to quit, with no notion of who feeds it input and time or who
/// shows its picture: the desktop, the driver or a benchmark. There is one at a time.
class Application {
 public:
  /// Opens the save, calls `setUpHost` and loads the first scene. Throws a `DataError`, before that
  /// call, when the options do not allow it.
  Application(const AppOptions& options, const std::function<void()>& setUpHost);
  Application(const Application&) = delete;
  /// Quits in order: the components' quit steps, then the end of every object and singleton, the
  /// last commit of the preferences among them.
  ~Application();

  /// Runs one frame, but does not draw it.
  void Update(float seconds);
  /// Brings the picture up to date. False when it already was, which costs nothing.
  bool Draw();
  const gfx::Picture& GetPicture() const { return _picture; }

  /// Tells the components, when it is news. The caller runs no frames while the app is paused.
  void SetPaused(bool paused);

 private:
  gfx::Picture _picture{{1, 1}};
  bool _isPaused = false;
};

}  // namespace cabinet
