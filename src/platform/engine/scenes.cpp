/*
 * Runs the active scene and the frame around it. Loading disposes the old roots, which take their
 * descendants along, then runs the registered builder. Update sweeps dead handles, then starts and
 * updates the components, and FinishFrame follows it with routines and tweens. BeginFrame has to
 * come first, since FinishFrame reads the frame time back from the clock.
 */
#include "platform/engine/scenes.h"

#include "platform/base/log.h"
#include "platform/host/clock.h"
#include "platform/host/dispatcher.h"
#include "platform/host/input.h"
#include "platform/tween/tween.h"

namespace cabinet::engine {
namespace {

bool IsGone(const Object* object) { return !object || object->IsDisposed(); }

}  // namespace

bool Scenes::CheckKnown(std::string_view name) const {
  if (!_builders.Contains(name)) Log::Error("@Scenes has no scene named \"{}\"", name);
  return _builders.Contains(name);
}

bool Scenes::Load(std::string name) {
  if (!CheckKnown(name)) return false;
  for (SceneObject* root : Roots()) {
    if (!root->_isPersistent && !root->IsEmbedded()) root->Dispose();
  }
  // Set before the builder runs, so that ActiveName already gives the new scene there.
  _activeName = name;
  _builders[name]();
  onActiveSceneChanged(name);
  return true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
  if (!CheckKnown(name)) return nullptr;
  auto load = std::make_shared<SceneLoad>();
  StartRoutine(this, LoadOverFrames(std::move(name), load));
  return load;
}

Routine Scenes::LoadOverFrames(std::string name, std::shared_ptr<SceneLoad> load) {
  co_await NextFrame();
  load->progress = SceneLoad::READY;
  // At least one frame passes at READY, even with activation allowed: a load asked for in frame 10
  // reads 0.9 in frame 11 and builds the scene in frame 12 at the earliest.
  do {
    co_await NextFrame();
  } while (!load->allowActivation);
  Load(name);
  load->progress = 1;
  load->isDone = true;
}

std::vector<SceneObject*> Scenes::Roots() {
  std::vector<SceneObject*> roots;
  for (SceneObject* object : _objects) {
    if (!IsGone(object) && !object->GetParent()) roots.push_back(object);
  }
  return roots;
}

template <class Step>
void Scenes::ForEachRunning(Step step) {
  // By index, and no further than today's end: a step may add components.
  for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
    // Asked anew for each one, since an earlier step may have disposed or stopped it.
    if (Component* component = _components[i]; component && component->IsRunning())
      step(*component);
  }
}

void Scenes::Update(float seconds) {
  std::erase_if(_objects, IsGone);
  std::erase_if(_components, IsGone);
  ForEachRunning([](Component& component) {
    if (!std::exchange(component._hasStarted, true)) component.OnStart();
  });
  // This pass counts afresh, so it also meets components added by an OnStart above; not yet
  // started, they are skipped here and wait for the next frame's start pass.
  ForEachRunning([=](Component& component) {
    if (component._hasStarted) component.OnUpdate(seconds);
  });
}

void Scenes::RunGui(Gui& gui) {
  ForEachRunning([&](Component& component) {
    if (component._hasStarted) component.OnGui(gui);
  });
}

void Scenes::Pause(bool paused) {
  ForEachRunning([=](Component& component) { component.OnPause(paused); });
}

void Scenes::Quit() {
  ForEachRunning([](Component& component) { component.OnQuit(); });
}

void BeginFrame(float seconds) {
  host::Clock::inst().Advance(seconds);
  host::Input::inst().BeginFrame();
  host::Dispatcher::inst().RunPending();
}

void FinishFrame() {
  const float seconds = host::Clock::inst().DeltaTime();
  Scenes::inst().Update(seconds);
  UpdateRoutines();
  UpdateTweens(seconds);
}

void RunFrame(float seconds) {
  BeginFrame(seconds);
  FinishFrame();
}

}  // namespace cabinet::engine
