#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace cabinet {

/// Tweens, pauses and callbacks on one time line. It takes over the tweens that it is given, which
/// must be fully set up, and not endless.
///
///     _guide = NewSequence(this)
///                  ->AppendCallback({this, &Guide::Press})
///                  ->AppendInterval(0.5f)
///                  ->Append(TweenValue(this, from, to, 2, moveHand))
///                  ->SetLoops(Tween::FOREVER);
class Sequence final : public Tween {
 public:
  explicit Sequence(TweenTarget target);

  /// At the end of all that is there.
  Sequence* Append(Tween* tween);
  /// Together with what was appended last.
  Sequence* Join(Tween* tween);
  Sequence* Insert(float time, Tween* tween);
  Sequence* AppendInterval(float seconds);
  Sequence* AppendCallback(Action callback);

 private:
  struct Entry {
    float start;
    Handle<Tween> tween;
  };

  void Show(float progress) override;
  void OnRewind() override;
  void OnDispose() override;

  /// By rising start.
  std::vector<Entry> _entries;
  float _lastAppended = 0;
  float _progress = 0;
};

Sequence* NewSequence(TweenTarget target);

}  // namespace cabinet
