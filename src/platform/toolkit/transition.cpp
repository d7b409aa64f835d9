/*
 * Plays a timeline by turning a linear tween's progress into time played. That time rises in both
 * directions; TimeAfter mirrors it for reverse play and, being its own inverse, also turns
 * timeline times into played ones. Rewind shows the start, and Advance then handles what lies
 * between the last played time and the new one: first the widgets' values, then sounds, nested
 * transitions and hooks. Stop uses the same Advance silently to reach the end.
 */
#include "platform/toolkit/transition.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/toolkit/config.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/property.h"
#include "platform/toolkit/timeline.h"
#include "platform/tween/tween.h"

namespace cabinet::tk {

/// Runs a timeline, forwards or backwards, on a tween's clock.
class Transition::Player : public Tracked {
 public:
  // The item and the description are kept as pointers and must outlive the player.
  Player(Component& owner, const PackageItem* item, const XmlNode* description)
      : _owner(owner), _item(item), _description(description) {}

  bool Has(std::string_view flag) const {
    return _description && _description->Get(flag) == "true";
  }
  bool IsPlaying() const { return cabinet::IsPlaying(_clock); }

  /// Read when first needed: most components never play most of their transitions.
  Timeline& Steps() {
    if (!_timeline)
      _timeline = _description ? Timeline::Read(_owner, *_item, *_description) : Timeline();
    return *_timeline;
  }

  void Play(int times, float delay, bool isReversed, Action onComplete) {
    // Must come before the new direction is stored, since the jump to the end still goes by the
    // old one.
    Stop(true, false);
    if (_owner.IsDisposed()) return;
    _isReversed = isReversed;
    _onComplete = std::move(onComplete);
    // The clock is linear because each track applies its own ease. The completion callback is
    // taken out before it is called, so it can start another run without losing that run's
    // callback.
    _clock = TweenProgress(&_owner, Steps().duration, {this, &Player::OnProgress})
                 ->SetEase(Ease::LINEAR)
                 ->SetLoops(times)
                 ->SetDelay(delay + Steps().delay)
                 ->OnComplete({this, [this] { std::exchange(_onComplete, {})(); }});
    // Shows the start now, even if the clock still has a delay to wait for.
    Rewind();
  }

  void Stop(bool jumpToEnd, bool callOnComplete) {
    if (!IsPlaying()) return;
    // The clock goes first, so that a Stop called from further down finds nothing playing.
    KillTween(std::exchange(_clock, nullptr));
    const Action onComplete = std::exchange(_onComplete, {});
    if (jumpToEnd) Advance(Steps().duration, true);
    // Transitions begun by this one's cues end along with it.
    for (const Timeline::Cue& cue : Steps().cues) {
      if (cue.transition) cue.transition->Stop(jumpToEnd);
    }
    if (callOnComplete) onComplete();
  }

 private:
  /// The time on the timeline after playing for that long.
  float TimeAfter(float played) { return _isReversed ? Steps().duration - played : played; }

  void Rewind() {
    // Below zero, so that cues at time 0 are still due in the first Advance.
    _played = -1;
    for (const Timeline::Cue& cue : Steps().cues) {
      if (TimeAfter(cue.time) <= 0) Steps().Set(cue);
    }
    // The track that plays first has the last word.
    InPlayOrder(Steps().tracks, !_isReversed, [&](Timeline::Track& track) {
      // Playing forwards takes the present value anew. Backwards, the one taken earlier is kept as
      // the value to return to.
      if (!_isReversed) track.hasStarted = false;
      // Showing a track that starts from the present would take that value now, before its turn
      // has come.
      if (!track.startsFromPresent) track.Show(_isReversed ? track.end : track.start);
    });
  }

  void OnProgress(float progress) {
    const float played = progress * Steps().duration;
    // The progress falls back when the next loop begins.
    if (played < _played) Rewind();
    Advance(played, false);
  }

  /// Plays all that lies after the time played so far, up to and with `played`.
  void Advance(float played, bool isSilent) {
    const float before = std::exchange(_played, played);
    const auto isDue = [&](float time) {
      // Open at the lower end, so that a cue on the border of two frames is due in just one of
      // them.
      return TimeAfter(time) > before && TimeAfter(time) <= played;
    };

    float shown = before;
    const auto showTracks = [&](float upTo, bool onlyEnded) {
      InPlayOrder(Steps().tracks, _isReversed, [&](Timeline::Track& track) {
        const auto [first, last] = std::minmax({TimeAfter(track.start), TimeAfter(track.end)});
        // Say a fade ends at 1, a cue sets alpha at 1.2, and a frame goes from 0.9 to 1.3. The
        // fade is shown finished before the cue, and then left out because its end isn't after
        // 1.2.
        if ((onlyEnded ? last : first) <= upTo && last > shown) track.Show(TimeAfter(upTo));
      });
      shown = upTo;
    };
    InPlayOrder(Steps().cues, _isReversed, [&](const Timeline::Cue& cue) {
      if (!isDue(cue.time)) return;
      // A tween that ended before the cue must not undo it.
      showTracks(TimeAfter(cue.time), true);
      Steps().Set(cue);
    });
    showTracks(played, false);
    if (isSilent) return;

    const Tween* run = _clock;
    // A second pass, so that hooks find the widgets as they are at the new time.
    InPlayOrder(Steps().cues, _isReversed, [&](const Timeline::Cue& cue) {
      // A hook may have stopped this run, or begun another.
      if (!isDue(cue.time) || run != _clock || _owner.IsDisposed()) return;
      Config::inst().PlaySound(cue.sound);
      if (cue.transition) cue.transition->Play();
      cue.hook();
    });
  }

  // The lists are sorted by rising time, so playing backwards goes through them from the end.
  static void InPlayOrder(auto& steps, bool backwards, auto visit) {
    if (backwards) {
      std::for_each(steps.rbegin(), steps.rend(), visit);
    } else {
      std::ranges::for_each(steps, visit);
    }
  }

  Component& _owner;
  const PackageItem* _item;
  const XmlNode* _description;
  std::optional<Timeline> _timeline;
  Handle<Tween> _clock;
  Action _onComplete;
  bool _isReversed = false;
  float _played = -1;
};

Transition::Transition(Component& owner, std::string name, const PackageItem* item,
                       const XmlNode* description)
    : _name(std::move(name)), _player(std::make_unique<Player>(owner, item, description)) {}

Transition::~Transition() = default;

bool Transition::IsPlaying() const { return _player->IsPlaying(); }

void Transition::Play(Action onComplete) {
  Play(_player->Has("loop") ? FOREVER : 1, 0, std::move(onComplete));
}

void Transition::Play(int times, float delay, Action onComplete) {
  _player->Play(times, delay, false, std::move(onComplete));
}

void Transition::PlayReverse(Action onComplete) {
  _player->Play(1, 0, true, std::move(onComplete));
}

void Transition::Stop(bool jumpToEnd, bool callOnComplete) {
  _player->Stop(jumpToEnd, callOnComplete);
}

void Transition::SetHook(std::string_view label, Action hook) {
  // Reads the timeline if need be, so hooks can be set before the first play.
  auto& cues = _player->Steps().cues;
  // If several cues share the label, only the earliest gets the hook.
  const auto found = std::ranges::find(cues, label, &Timeline::Cue::label);
  if (found == cues.end()) return Log::Error("@Transition {} has no label \"{}\"", _name, label);
  found->hook = std::move(hook);
}

void Transition::SetValue(std::string_view label, Vec2 value) {
  for (Timeline::Track& track : _player->Steps().tracks) {
    if (track.label != label && track.endLabel != label) continue;
    (track.label == label ? track.values.front() : track.values.back()) = value;
    // Otherwise Show would overwrite the given value with the widget's present one.
    if (track.label == label) track.startsFromPresent = false;
    return;
  }
  Log::Error("@Transition {} has no tween labelled \"{}\"", _name, label);
}

void Transition::OnStageChanged(bool onStage) {
  if (!_player->Has("auto")) return;
  // Leaving the stage jumps to the end, without hooks.
  onStage ? Play() : Stop();
}

}  // namespace cabinet::tk
