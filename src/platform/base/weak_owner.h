#pragma once

#include "platform/base/object.h"

namespace cabinet {

/// The owner of something that runs over many frames and must not outlast it. An `Object` is gone
/// once it is disposed, anything else once it is freed, and no owner at all is never gone.
class WeakOwner {
 public:
  WeakOwner(std::nullptr_t = nullptr) {}
  WeakOwner(const Tracked* owner) : _owner(owner), _isSet(owner) {}
  WeakOwner(const Object* owner) : _owner(owner), _object(owner), _isSet(owner) {}
  template <class T>
  WeakOwner(const Handle<T>& owner) : WeakOwner(owner.Get()) {}

  bool Is(const Tracked* owner) const { return owner && _owner.Get() == owner; }
  bool IsGone() const { return _isSet && (!_owner || (_object && _object->IsDisposed())); }

 private:
  Handle<const Tracked> _owner;
  const Object* _object = nullptr;
  bool _isSet = false;
};

}  // namespace cabinet
