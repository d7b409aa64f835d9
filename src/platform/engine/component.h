#pragma once

#include "platform/base/delegate.h"
#include "platform/base/object.h"
#include "platform/engine/routine.h"

namespace cabinet::engine {

class Gui;
class Properties;
class SceneObject;

/// A behaviour or a look of a scene object. Made by `SceneObject::AddComponent` or by a template,
/// and disposed with its object. Its routines and delayed calls end with it.
class Component : public Object {
 public:
  /// Set before `OnCreate`, but not yet in the constructor.
  SceneObject* GetObject() const { return _object; }

  /// Whether its object is active, with all its ancestors.
  bool IsRunning() const { return _isRunning; }

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RunningRoutine* routine) { engine::StopRoutine(routine); }
  void StopAllRoutines() { StopRoutinesOf(this); }
  /// Calls back once, in a later frame.
  void Invoke(float seconds, Action callback);

 protected:
  /// Takes its settings from its element in a template, before `OnCreate`. May throw a `DataError`.
  virtual void Read(const Properties&) {}
  /// As soon as it is added, even to an inactive object.
  virtual void OnCreate() {}
  /// Whenever `IsRunning` changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before its first `OnUpdate`.
  virtual void OnStart() {}
  /// These four come only while it is running.
  virtual void OnUpdate(float /*seconds*/) {}
  virtual void OnGui(Gui&) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  /// After the last `OnDisable`, if it had its `OnCreate`.
  virtual void OnDestroy() {}

 private:
  friend class ObjectTemplate;
  friend class SceneObject;
  friend class Scenes;

  void Create();
  void RefreshRunning();
  void OnDispose() final;

  SceneObject* _object = nullptr;
  bool _isCreated = false;
  bool _isRunning = false;
  bool _hasStarted = false;
};

}  // namespace cabinet::engine
