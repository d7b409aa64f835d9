#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/handle.h"

namespace cabinet {

/// Stands in the owner's place for a lambda whose captures are sure to outlive it.
inline constexpr struct Unowned {
} UNOWNED;

template <class Signature = void()>
class Delegate;

/// A callback that knows its owner:
///
///     button->onClick.Add({this, &PlayWindow::OnUndo});
///     timers.Add(0.5f, {this, [this] { Close(); }});
///
/// The owner is held weakly: once it is freed, calling does nothing and gives a default value. An
/// owner that is disposed but not yet freed is still called. The target may take all of the
/// arguments or none.
///
/// Delegates are equal when they name the same method of the same owner, or the same function. One
/// made from a lambda equals only its own copies.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
  template <class F, class... Bound>
  static constexpr bool FITS =
      std::is_invocable_v<F&, Bound..., Args...> || std::is_invocable_v<F&, Bound...>;

 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <std::derived_from<Tracked> Owner, class Method>
  requires std::is_member_function_pointer_v<Method> && FITS<Method, Owner*> Delegate(Owner* owner,
                                                                                      Method method)
      : Delegate(owner, MethodCall<Owner, Method>{owner, method}) {}

  template <class F>
  requires(!std::is_member_function_pointer_v<F> && FITS<F>)
      Delegate(const Tracked* owner, F function)
      : _target(new Holder<F>(std::move(function))), _owner(owner), _life(owner->Life()) {}

  template <class F>
  requires FITS<F> Delegate(Unowned, F function) : _target(new Holder<F>(std::move(function))) {}

  /// A plain function, or a lambda that captures nothing, needs no owner.
  template <class F>
  requires((std::is_pointer_v<F> || std::is_empty_v<F>)&&FITS<F>) Delegate(F function)
      : Delegate(UNOWNED, function) {}

  /// Whether a call would reach anything.
  explicit operator bool() const { return _target && (!_owner || !_life.expired()); }

  bool IsOwnedBy(const Tracked* owner) const { return _owner == owner && !_life.expired(); }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    // The call may assign to this very delegate.
    const auto target = _target;
    return target->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Delegate& other) const {
    if (_target == other._target) return true;
    return *this && other && _owner == other._owner && _target->Equals(*other._target);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual Result Call(Args... args) = 0;
    virtual bool Equals(const Target& other) const = 0;
  };

  template <class F>
  struct Holder final : Target {
    explicit Holder(F function) : function(std::move(function)) {}
    Result Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<Result>(function(std::forward<Args>(args)...));
      } else {
        return static_cast<Result>(function());
      }
    }
    bool Equals([[maybe_unused]] const Target& other) const override {
      if constexpr (std::equality_comparable<F>) {
        const auto* same = dynamic_cast<const Holder*>(&other);
        return same && same->function == function;
      } else {
        return false;
      }
    }
    F function;
  };

  template <class Owner, class Method>
  struct MethodCall {
    template <class... Given>
    requires std::is_invocable_v<Method, Owner*, Given...>
    decltype(auto) operator()(Given&&... given) const {
      return (owner->*method)(std::forward<Given>(given)...);
    }
    bool operator==(const MethodCall&) const = default;
    Owner* owner;
    Method method;
  };

  std::shared_ptr<Target> _target;
  const Tracked* _owner = nullptr;
  std::weak_ptr<const void> _life;
};

/// A callback without arguments or result.
using Action = Delegate<>;

}  // namespace cabinet
