#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace cabinet {

/// Base of anything that can be referred to weakly: by a `Handle`, or as a `Delegate`'s owner.
/// A copy is a new object, with references of its own. Main thread only.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) noexcept {}
  Tracked& operator=(const Tracked&) noexcept { return *this; }

  /// Expires when this object is freed.
  std::weak_ptr<const void> Life() const {
    if (!_life) _life = std::make_shared<char>();
    return _life;
  }

 protected:
  ~Tracked() = default;

 private:
  mutable std::shared_ptr<const void> _life;
};

/// A pointer that turns null when its object is freed. Use it for whatever may be freed before its
/// holder; a plain pointer will do for what goes away together with the holder.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _object(object) {
    if (object) _life = object->Life();
  }

  T* Get() const { return _life.expired() ? nullptr : _object; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  operator T*() const { return Get(); }

 private:
  T* _object = nullptr;
  std::weak_ptr<const void> _life;
};

}  // namespace cabinet
