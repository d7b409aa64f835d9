#pragma once

#include "platform/base/singleton.h"
#include "platform/engine/scene_object.h"

namespace cabinet {

/// Base of a scene component of which the app keeps one for good. The first makes its object
/// persistent; a later copy destroys its own object and does nothing else.
template <class T>
class SingleComponent : public engine::Component {
 public:
  /// The one that is kept, made now when no scene has placed it yet.
  static T& inst() {
    if (!Held()) New<engine::SceneObject>(T::OBJECT_NAME)->template AddComponent<T>();
    return *Held();
  }

 protected:
  /// The creation step of the one that is kept.
  virtual void OnFirstCreate() {}

 private:
  static Handle<T>& Held() { return Instance<Handle<T>>(); }

  void OnCreate() final {
    if (Held()) return GetObject()->Dispose();
    Held() = static_cast<T*>(this);
    GetObject()->MakePersistent();
    OnFirstCreate();
  }
};

}  // namespace cabinet
