#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/base/handle.h"

namespace cabinet {

/// Something that is disposed now and freed at the end of the frame: widgets, windows, scene
/// objects, tweens. Made with `New`, and never deleted by hand.
///
/// Clean-up belongs in `OnDispose`. A destructor must not touch other objects, which may have been
/// freed before it.
class Object : public Tracked {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// Takes effect at once, and only once. The memory stays valid until the frame ends.
  void Dispose();
  bool IsDisposed() const { return _disposed; }

 protected:
  /// Overrides release what they hold and then call their base's.
  virtual void OnDispose() {}

 private:
  bool _disposed = false;
};

namespace objects {

/// Takes ownership until the object is disposed and the frame ends, or the app is torn down.
void Adopt(std::unique_ptr<Object> object);
/// Frees what was disposed. The frame loop calls it last, with no callback under way.
void FreeDisposed();
/// Disposes and frees every object, newest first.
void FreeAll();
/// How many objects are not yet freed.
std::size_t Count();

}  // namespace objects

template <std::derived_from<Object> T, class... Args>
T* New(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  objects::Adopt(std::unique_ptr<Object>(object));
  return object;
}

}  // namespace cabinet
