#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/engine/scene_object.h"
#include "platform/tween/ease.h"

namespace cabinet::engine {

/// Plays named states, which move its object and that object's children through evenly spaced
/// values. `play` names a state to begin with.
///
///     <Animator>
///       <state name="Shake" length="0.3" loop="false" exitEvent="Shaken">
///         <track child="Body" property="POSITION" values="0 0.1,0 -0.05,0 0" ease="SINE_IN_OUT"/>
///       </state>
///     </Animator>
class Animator final : public Component {
 public:
  /// `OPACITY` is that of every renderer from the object down.
  enum class Property { POSITION, ROTATION, SCALE, OPACITY };

  /// From its start. An unknown name is logged.
  void Play(std::string_view stateName);
  /// Leaves everything where it stands.
  void Stop() { _state = nullptr; }
  /// The share of the current state that has been played: 1 or more once it is over, 0 with none.
  float NormalizedTime() const { return _state ? _time / _state->length : 0; }
  /// In seconds; 0 for an unknown name.
  float LengthOf(std::string_view stateName) const;

  /// Fired with a state's `exitEvent` when a state that has one, and does not loop, is over.
  Event<const std::string&> onExitEvent;

 private:
  struct Track {
    std::string child;
    Property property;
    std::vector<Vec3> values;
    Ease ease;
  };
  struct State {
    std::string name, exitEvent;
    float length;
    bool loop;
    std::vector<Track> tracks;
  };

  static Track ReadTrack(const Properties& properties);
  void Read(const Properties& properties) override;
  void OnCreate() override;
  void OnUpdate(float seconds) override;
  const State* Find(std::string_view stateName) const;
  void Show(const Track& track, float share) const;

  std::vector<State> _states;
  std::string _firstState;
  const State* _state = nullptr;
  float _time = 0;
};

}  // namespace cabinet::engine
