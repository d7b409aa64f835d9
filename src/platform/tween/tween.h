#pragma once

#include <type_traits>
#include <utility>

#include "platform/base/delegate.h"
#include "platform/base/object.h"
#include "platform/base/weak_owner.h"
#include "platform/tween/ease.h"

namespace cabinet {

/// What a tween belongs to. The tween ends, without completing, once its target is disposed or
/// freed, so its lambdas may capture the target freely.
using TweenTarget = WeakOwner;

enum class LoopType { RESTART, YOYO };

/// A change over time. It starts by itself with the next update and disposes itself when it ends,
/// so keep it in a `Handle<Tween>` or not at all:
///
///     _spin = TweenValue(this, 0.f, 360.f, 0.5f, [this](float angle) { Turn(angle); })
///                 ->SetEase(Ease::LINEAR)
///                 ->OnComplete({this, &Wheel::OnStopped});
///     KillTween(_spin);
///
/// One of no duration still shows its end and completes, in its first update.
class Tween : public Object {
 public:
  static constexpr int FOREVER = -1;

  Tween* SetDelay(float seconds);
  /// `QUAD_OUT` unless set; `LINEAR` for a sequence.
  Tween* SetEase(Ease ease);
  /// How many times it runs in all, or `FOREVER`. With `YOYO` every second run is backwards.
  Tween* SetLoops(int count, LoopType type = LoopType::RESTART);
  /// Called after the last step, when the tween no longer counts as playing.
  Tween* OnComplete(Action callback);

  /// Ends it where it stands or, with `complete`, at its end and with its callbacks. An endless
  /// tween has no end to jump to. Does nothing to a tween that has ended.
  void Kill(bool complete = false);
  bool IsPlaying() const { return !IsDisposed() && !_owner.IsGone(); }
  /// With the delay and every loop; infinite for an endless tween.
  float TotalDuration() const;

 protected:
  Tween(TweenTarget owner, float duration, Ease ease);

  /// Shows the state at the eased share of one run.
  virtual void Show(float progress) = 0;
  /// Called before it runs again from its start.
  virtual void OnRewind() {}

  float _duration;

 private:
  friend class Sequence;
  friend class TweenRunner;

  void RunTo(double time);
  void ShowRun(long run, float share);
  void Rewind();

  TweenTarget _owner;
  Ease _ease;
  float _delay = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::RESTART;
  Action _onComplete;

  double _clock = 0;
  /// The time last shown, from the end of the delay; negative before the start.
  double _shown = -1;
  long _run = 0;
  bool _isInSequence = false;
};

/// Hands `show` the eased progress, from 0 to 1.
Tween* TweenProgress(TweenTarget target, float duration, Delegate<void(float)> show);

/// The value that lies `amount` of the way: for numbers (whole ones are rounded), vectors, colours.
template <class T>
T Lerp(const T& from, const T& to, float amount) {
  if (amount == 1) return to;
  if constexpr (std::is_integral_v<T>) {
    const double step = (static_cast<double>(to) - from) * amount;
    return static_cast<T>(from + static_cast<long long>(step + (step < 0 ? -0.5 : 0.5)));
  } else if constexpr (requires { from.Mix(to, amount); }) {
    return from.Mix(to, amount);
  } else {
    return from + (to - from) * amount;
  }
}

/// Hands `set` the values from `from` to `to`.
template <class T, class Set>
Tween* TweenValue(TweenTarget target, T from, std::type_identity_t<T> to, float duration, Set set) {
  auto show = [=](float progress) mutable { set(Lerp(from, to, progress)); };
  return TweenProgress(std::move(target), duration, {UNOWNED, std::move(show)});
}

/// The same from whatever `get` gives when the tween first starts, after its delay or when its turn
/// in a sequence comes.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween* TweenTo(TweenTarget target, Get get, std::type_identity_t<T> to, float duration, Set set) {
  auto show = [=, from = T(), hasStarted = false](float progress) mutable {
    if (!std::exchange(hasStarted, true)) from = get();
    set(Lerp(from, to, progress));
  };
  return TweenProgress(std::move(target), duration, {UNOWNED, std::move(show)});
}

/// A tween that only waits, and then calls back.
Tween* DelayedCall(TweenTarget target, float seconds, Action callback);

/// `Tween::Kill` for a tween that may be null.
void KillTween(Tween* tween, bool complete = false);
bool IsPlaying(const Tween* tween);

/// Kills the target's tweens and sequences. A tween inside a sequence goes with its sequence.
void KillTweensOf(const Tracked* target, bool complete = false);
bool IsTweening(const Tracked* target);

/// Advances every tween, in the order of their making. The frame loop calls it.
void UpdateTweens(float seconds);

}  // namespace cabinet
