/*
 * Reads states from the template, then moves the current one's clock on in OnUpdate and writes
 * sampled values to the scene. Read fills `_states` before OnCreate starts the first state;
 * `_state` points into that vector, so adding a state later could leave it dangling. Play and
 * OnUpdate both apply values through Show, which samples one track and hands the value to a
 * transform or to renderers.
 */
#include "platform/engine/animator.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/engine/keyframes.h"
#include "platform/engine/properties.h"
#include "platform/engine/renderer.h"

namespace cabinet::engine {

void Animator::Play(std::string_view stateName) {
  _state = Find(stateName);
  _time = 0;
  if (!_state) return Log::Warning("@Animator of {} has no state {}", GetObject()->name, stateName);
  for (const Track& track : _state->tracks) Show(track, 0);
}

float Animator::LengthOf(std::string_view stateName) const {
  const State* state = Find(stateName);
  return state ? state->length : 0;
}

Animator::Track Animator::ReadTrack(const Properties& properties) {
  Track track{properties.Get<std::string>("child"), properties.Get("property", Property::POSITION),
              properties.Get<std::vector<Vec3>>("values"),
              properties.Get("ease", Ease::SINE_IN_OUT)};
  if (track.values.empty()) properties.Fail("values are missing");
  // A scale written as "x,y" is not meant to flatten z.
  for (Vec3& value : track.values) {
    if (track.property == Property::SCALE && value.z == 0) value.z = 1;
  }
  return track;
}

void Animator::Read(const Properties& properties) {
  properties.Read("play", _firstState);
  for (const XmlNode& node : properties.Node().children) {
    const Properties settings(node);
    State state{settings.Get<std::string>("name"), settings.Get<std::string>("exitEvent"),
                settings.Get("length", 1.f), settings.Get("loop", false)};
    // NormalizedTime divides by the length.
    if (state.length <= 0) settings.Fail("length must be above 0");
    for (const XmlNode& track : node.children) state.tracks.push_back(ReadTrack(Properties(track)));
    _states.push_back(std::move(state));
  }
}

void Animator::OnCreate() {
  if (!_firstState.empty()) Play(_firstState);
}

void Animator::OnUpdate(float seconds) {
  // A state without a loop is left alone once it is over, which also keeps its exit event from
  // firing twice.
  if (!_state || (!_state->loop && NormalizedTime() >= 1)) return;
  _time += seconds;
  // A looping share wraps: with length 0.5 and time 1.25, 2.5 becomes 0.5. It stays below 1, so a
  // loop fires no exit event.
  const float share = _state->loop ? std::fmod(NormalizedTime(), 1.f) : NormalizedTime();
  for (const Track& track : _state->tracks) Show(track, share);
  // Comes last because a listener may call Play and so change `_state`.
  if (share >= 1 && !_state->exitEvent.empty()) onExitEvent(_state->exitEvent);
}

const Animator::State* Animator::Find(std::string_view stateName) const {
  const auto found = std::ranges::find(_states, stateName, &State::name);
  return found == _states.end() ? nullptr : &*found;
}

void Animator::Show(const Track& track, float share) const {
  // Looked up by name on each call, so a child that is missing is skipped, and moves once it is
  // there.
  SceneObject* object = track.child.empty() ? GetObject() : GetObject()->Find(track.child);
  if (!object) return;
  const Vec3 value = SampleKeyframes(track.values, share, track.ease);
  switch (track.property) {
    case Property::POSITION: return object->SetPosition(value);
    case Property::ROTATION: return object->SetRotation(value);
    case Property::SCALE: return object->SetScale(value);
    case Property::OPACITY:
      for (auto* renderer : object->GetComponentsInChildren<Renderer>()) {
        renderer->SetOpacity(value.x);
      }
  }
}

}  // namespace cabinet::engine
