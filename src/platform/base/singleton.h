#pragma once

namespace cabinet {
namespace detail {
void AddTearDown(void (*tearDown)());
}

/// The app's one `T`, made on first use and destroyed by `TearDownAll`. Main thread only.
/// A static class keeps its state in one of these, so that a relaunch starts afresh. `T`'s
/// constructor must not ask for its own instance.
template <class T>
T& Instance() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::AddTearDown([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// Gives `T` its `T::inst()`. A `T` with a public constructor can still be made on its own, as
/// tests and level makers do with a game's model.
template <class T>
class Singleton {
 public:
  static T& inst() { return Instance<T>(); }
};

/// Disposes and frees every `Object`, then destroys every instance, newest first. Whatever is used
/// afterwards is made anew.
void TearDownAll();

}  // namespace cabinet
