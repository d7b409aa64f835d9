#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/weak_owner.h"

namespace cabinet::engine {

/// A function that waits between frames:
///
///     Routine Board::Blink(int times) {
///       for (int i = 0; i < times; ++i) {
///         Toggle();
///         co_await WaitSeconds(0.5f);
///       }
///     }
///     _blink = StartRoutine(this, Blink(3));
///
/// It may also `co_await` another routine. A method of a `Tracked` class ends with its object,
/// whoever started it. Take arguments by value, and never make a routine of a lambda that captures:
/// neither would outlive the first wait. An exception is logged and ends the routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    /// A method's object comes first among its arguments.
    promise_type(auto&& first, auto&&...) : self(OwnerAt(&first)) {}

    // Overloads, since type traits do not see through the type that g++ 12 gives that object.
    static WeakOwner OwnerAt(const Object* object) { return object; }
    static WeakOwner OwnerAt(const Tracked* object) { return object; }
    static WeakOwner OwnerAt(const void*) { return nullptr; }

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WeakOwner self;
    std::function<bool()> isDue;
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  /// Runs on to the next wait, if the last one is over. Gives whether the routine has ended.
  bool Step();

  bool await_ready() { return Step(); }
  void await_suspend(Coroutine waiter) {
    waiter.promise().isDue = [this] { return Step(); };
  }
  void await_resume() {}

 private:
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

/// Goes on once the condition holds: at once if it already does, else it is asked every frame.
class [[nodiscard]] WaitUntil {
 public:
  template <class Condition>
  explicit WaitUntil(Condition condition) : _condition(condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference: g++ 12 destroys a lambda in a co_await twice");
  }

  bool await_ready() const { return _condition(); }
  void await_suspend(Routine::Coroutine waiter) { waiter.promise().isDue = std::move(_condition); }
  void await_resume() const {}

 private:
  std::function<bool()> _condition;
};

WaitUntil NextFrame();
/// It lasts at least until the next frame, and stands still while the app is paused.
WaitUntil WaitSeconds(float seconds);

/// A routine under way. It disposes itself when it ends, and disposing it stops it.
class RunningRoutine final : public Object {
 public:
  RunningRoutine(WeakOwner owner, Routine routine)
      : _owner(std::move(owner)), _routine(std::move(routine)) {}

  bool IsOwnedBy(const Tracked* owner) const { return _owner.Is(owner); }
  void Step();

 private:
  WeakOwner _owner;
  Routine _routine;
};

using RoutineHandle = Handle<RunningRoutine>;

/// Runs the routine up to its first wait, and on from there in later frames while its owner lasts.
RoutineHandle StartRoutine(WeakOwner owner, Routine routine);
/// The routine may be null or have ended. One that stops itself runs on to its next wait.
void StopRoutine(RunningRoutine* routine);
void StopRoutinesOf(const Tracked* owner);
/// Resumes the routines that are due, in the order of their starts.
void UpdateRoutines();

}  // namespace cabinet::engine
