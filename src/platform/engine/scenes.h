#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/ordered_map.h"
#include "platform/base/singleton.h"
#include "platform/engine/scene_object.h"

namespace cabinet::engine {

/// A scene that loads in the background.
struct SceneLoad {
  /// Where `progress` stands while the scene only waits for `allowActivation`.
  static constexpr float READY = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// The scenes by name, the objects of the active one, and the steps of their components.
class Scenes : public Singleton<Scenes>, public Tracked {
 public:
  /// `build` makes the scene's objects.
  void Register(std::string name, Action build) {
    _builders.Set(std::move(name), std::move(build));
  }
  std::vector<std::string> Names() const { return _builders.Keys(); }

  /// Empty before the first load.
  const std::string& ActiveName() const { return _activeName; }
  /// Disposes every object that is not persistent, and builds the scene. False, after logging, when
  /// there is none of that name.
  bool Load(std::string name);
  /// The same in a later frame. Null, after logging, when there is none of that name.
  std::shared_ptr<SceneLoad> LoadAsync(std::string name);

  /// The objects without a parent, oldest first.
  std::vector<SceneObject*> Roots();

  /// These call a step of every running component, in the order of their creation.
  void Update(float seconds);
  void RunGui(Gui& gui);
  void Pause(bool paused);
  void Quit();

  /// Fired with the new scene's name, after its components' creation and before their start.
  Event<const std::string&> onActiveSceneChanged;

 private:
  friend class Component;
  friend class SceneObject;

  bool CheckKnown(std::string_view name) const;
  Routine LoadOverFrames(std::string name, std::shared_ptr<SceneLoad> load);
  template <class Step>
  void ForEachRunning(Step step);

  OrderedMap<std::string, Action> _builders;
  std::string _activeName;
  std::vector<Handle<SceneObject>> _objects;
  std::vector<Handle<Component>> _components;
};

/// The first half of a frame: the clock, the input and the work posted by other threads.
void BeginFrame(float seconds);
/// The second half: components, routines and tweens. The toolkit takes its input in between.
void FinishFrame();
/// Both halves, for a test that has no app.
void RunFrame(float seconds);

}  // namespace cabinet::engine
