/*
 * Drives tweens by total time, not by steps. `TweenRunner` adds each frame's seconds to a tween's
 * clock and hands the sum to `RunTo`, which finds the current run and the share of it, and passes
 * them through `ShowRun` to `Show`. A sequence calls the same `RunTo` for its entries.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/base/singleton.h"

namespace cabinet {

/// The tweens that run on their own, that is, not inside a sequence.
class TweenRunner : public Singleton<TweenRunner> {
 public:
  void Add(Tween* tween) { _tweens.emplace_back(tween); }

  void Update(float seconds) {
    // Works on a copy, so tweens made by callbacks wait for the next update. The flag is tested
    // again because a callback may have just put a later tween into a sequence.
    for (Tween* tween : Snapshot()) {
      if (!tween->_isInSequence) tween->RunTo(tween->_clock += seconds);
    }
  }

  std::vector<Tween*> Of(const Tracked* target) {
    std::vector<Tween*> found = Snapshot();
    std::erase_if(found, [&](const Tween* tween) { return !tween->_owner.Is(target); });
    return found;
  }

 private:
  std::vector<Tween*> Snapshot() {
    std::erase_if(_tweens, [](Tween* tween) {
      return !tween || tween->IsDisposed() || tween->_isInSequence;
    });
    return {_tweens.begin(), _tweens.end()};
  }

  std::vector<Handle<Tween>> _tweens;
};

namespace {

class ProgressTween final : public Tween {
 public:
  ProgressTween(TweenTarget target, float duration, Delegate<void(float)> show)
      : Tween(std::move(target), duration, Ease::QUAD_OUT), _show(std::move(show)) {}

 private:
  void Show(float progress) override { _show(progress); }

  Delegate<void(float)> _show;
};

}  // namespace

Tween::Tween(TweenTarget owner, float duration, Ease ease)
    : _duration(duration > 0 ? duration : 0), _owner(std::move(owner)), _ease(ease) {
  TweenRunner::inst().Add(this);
}

Tween* Tween::SetDelay(float seconds) {
  _delay = seconds > 0 ? seconds : 0;
  return this;
}

Tween* Tween::SetEase(Ease ease) {
  _ease = ease;
  return this;
}

Tween* Tween::SetLoops(int count, LoopType type) {
  // Any negative count means endless, and 0 means once.
  _loops = count < 0 ? FOREVER : std::max(count, 1);
  _loopType = type;
  return this;
}

Tween* Tween::OnComplete(Action callback) {
  _onComplete = std::move(callback);
  return this;
}

void Tween::Kill(bool complete) {
  // An endless tween must not get here, as `RunTo` would turn an infinite run number into a
  // `long`.
  if (complete && _loops != FOREVER) RunTo(std::numeric_limits<double>::infinity());
  Dispose();
}

float Tween::TotalDuration() const {
  return _loops == FOREVER ? std::numeric_limits<float>::infinity() : _delay + _duration * _loops;
}

// With a delay of 1, a duration of 2 and 3 loops, time 3.5 gives `local` 2.5 and `runs` 1.25: run
// 1 at share 0.25, which `YOYO` shows as 0.75.
void Tween::RunTo(double time) {
  if (!IsPlaying()) return Dispose();
  // The delay holds only before the start. Once started, an earlier time counts as 0, which lets a
  // sequence playing backwards return the tween to its start.
  if (_shown < 0 && time < _delay) return;

  // Sums of frame times fall a hair short of round durations, which would cost a whole frame.
  constexpr double SLACK = 1e-5;
  const bool isAtEnd = _loops != FOREVER && time + SLACK >= TotalDuration();
  const double local = isAtEnd ? double{_duration} * _loops : std::max(time - _delay, 0.0);
  // A finished tween in a sequence is run to its end again and again; this keeps it from
  // completing each time.
  if (std::exchange(_shown, local) == local) return;

  const double runs = _duration > 0 ? local / _duration : 0;
  // At the end of 3 loops `runs` is 3, one past the last run, so run 2 is shown at share 1
  // instead.
  const long run = isAtEnd ? _loops - 1 : static_cast<long>(runs);
  if (const long previous = std::exchange(_run, run); run > previous) {
    // A frame that crosses into another run first shows the end of the one it leaves. `OnRewind`
    // rather than `Rewind` follows, since the latter would also clear this tween's own `_shown`
    // and `_run`.
    ShowRun(previous, 1);
    if (_loopType == LoopType::RESTART) OnRewind();
  }
  ShowRun(run, isAtEnd ? 1 : static_cast<float>(runs - static_cast<double>(run)));

  // `Show` may have killed the tween, and then it does not complete.
  if (!isAtEnd || !IsPlaying()) return;
  if (!_isInSequence) Dispose();
  _onComplete();
}

void Tween::ShowRun(long run, float share) {
  const bool isBackwards = _loopType == LoopType::YOYO && run % 2 == 1;
  if (IsPlaying()) Show(Evaluate(_ease, isBackwards ? 1 - share : share));
}

void Tween::Rewind() {
  // Brings the delay back and lets the tween complete once more.
  _shown = -1;
  _run = 0;
  OnRewind();
}

Tween* TweenProgress(TweenTarget target, float duration, Delegate<void(float)> show) {
  return New<ProgressTween>(std::move(target), duration, std::move(show));
}

Tween* DelayedCall(TweenTarget target, float seconds, Action callback) {
  return TweenProgress(std::move(target), seconds, nullptr)->OnComplete(std::move(callback));
}

void KillTween(Tween* tween, bool complete) {
  if (tween) tween->Kill(complete);
}

bool IsPlaying(const Tween* tween) { return tween && tween->IsPlaying(); }

void KillTweensOf(const Tracked* target, bool complete) {
  for (Tween* tween : TweenRunner::inst().Of(target)) tween->Kill(complete);
}

// A tween still waiting out its delay counts too.
bool IsTweening(const Tracked* target) {
  return std::ranges::any_of(TweenRunner::inst().Of(target), &Tween::IsPlaying);
}

void UpdateTweens(float seconds) { TweenRunner::inst().Update(seconds); }

}  // namespace cabinet
