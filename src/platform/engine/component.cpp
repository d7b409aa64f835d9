/*
 * Takes a component through its life: Create runs OnCreate once, RefreshRunning turns changes of
 * state into OnEnable or OnDisable, and OnDispose ends it and takes it off its object.
 */
#include "platform/engine/component.h"

#include "platform/engine/scenes.h"

namespace cabinet::engine {
namespace {

// The parameters are taken by value, as the coroutine outlives the call that made it.
Routine CallLater(float seconds, Action callback) {
  co_await WaitSeconds(seconds);
  callback();
}

}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
  return engine::StartRoutine(this, std::move(routine));
}

void Component::Invoke(float seconds, Action callback) {
  StartRoutine(CallLater(seconds, std::move(callback)));
}

void Component::Create() {
  if (IsDisposed() || std::exchange(_isCreated, true)) return;
  Scenes::inst()._components.emplace_back(this);
  OnCreate();
  RefreshRunning();
}

void Component::RefreshRunning() {
  const bool running = _isCreated && !IsDisposed() && _object->IsActiveInHierarchy();
  // Stored before the callback, so a nested call sees the new state and does not repeat it.
  if (std::exchange(_isRunning, running) == running) return;
  running ? OnEnable() : OnDisable();
}

void Component::OnDispose() {
  RefreshRunning();
  if (_isCreated) OnDestroy();
  std::erase(_object->_components, this);
}

}  // namespace cabinet::engine
