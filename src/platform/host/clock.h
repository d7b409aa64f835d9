#pragma once

#include <cstdint>

#include "platform/base/delegate.h"
#include "platform/base/singleton.h"

namespace cabinet::host {

/// The app's time, in seconds. It moves only with the frames until `realTimeSource` is set.
class Clock : public Singleton<Clock> {
 public:
  /// The length of the current frame.
  float DeltaTime() const { return _deltaTime; }
  /// The sum of all frames so far. It stands still while the app is paused.
  double Time() const { return _time; }
  /// The time since start-up, which also runs during a frame or a pause.
  double RealTime() const { return realTimeSource ? realTimeSource() : _time; }
  std::int64_t FrameCount() const { return _frameCount; }

  /// Begins a frame of that length.
  void Advance(float seconds) {
    _deltaTime = seconds;
    _time += seconds;
    ++_frameCount;
  }

  Delegate<double()> realTimeSource;

 private:
  float _deltaTime = 0;
  double _time = 0;
  std::int64_t _frameCount = 0;
};

}  // namespace cabinet::host
