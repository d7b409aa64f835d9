/*
 * Plays its entries by turning its own progress into a time and running each entry to that time
 * less its start. The building methods place entries and lengthen `_duration`; from then on the
 * sequence, not the runner, drives them.
 */
#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/log.h"

namespace cabinet {

Sequence::Sequence(TweenTarget target) : Tween(std::move(target), 0, Ease::LINEAR) {}

Sequence* Sequence::Append(Tween* tween) {
  _lastAppended = _duration;
  return Join(tween);
}

Sequence* Sequence::Join(Tween* tween) { return Insert(_lastAppended, tween); }

Sequence* Sequence::Insert(float time, Tween* tween) {
  if (std::isinf(tween->TotalDuration())) {
    Log::Warning("@Sequence runs an endless tween only once");
    tween->SetLoops(1);
  }
  // This makes the runner drop the tween, and keeps it from disposing itself at its end, so that
  // it can play again.
  tween->_isInSequence = true;
  // Entries with equal starts keep the order in which they were added.
  _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::start), {time, tween});
  _duration = std::max(_duration, time + tween->TotalDuration());
  return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
  // A `Join` after this starts with the pause: at 3 s, a pause of 0.5 s puts a `Join` at 3 and an
  // `Append` at 3.5.
  _lastAppended = _duration;
  _duration += std::max(seconds, 0.f);
  return this;
}

Sequence* Sequence::AppendCallback(Action callback) {
  return Append(DelayedCall(nullptr, 0, std::move(callback)));
}

void Sequence::Show(float progress) {
  std::vector entries = _entries;
  // Going backwards, later entries return to their start before earlier ones, so the earliest has
  // the last word on a shared value.
  if (progress < std::exchange(_progress, progress)) std::ranges::reverse(entries);
  // At the end, rounding must not leave the last entry unfinished.
  const double time = progress == 1 ? std::numeric_limits<double>::max() : progress * _duration;
  for (const auto& [start, tween] : entries) {
    if (tween && IsPlaying()) tween->RunTo(time - start);
  }
}

void Sequence::OnRewind() {
  // Otherwise the next `Show` would take the jump to the start for backwards play.
  _progress = 0;
  for (const Entry& entry : _entries) {
    if (entry.tween) entry.tween->Rewind();
  }
}

void Sequence::OnDispose() {
  for (const Entry& entry : _entries) KillTween(entry.tween);
}

Sequence* NewSequence(TweenTarget target) { return New<Sequence>(std::move(target)); }

}  // namespace cabinet
