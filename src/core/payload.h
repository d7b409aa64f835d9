#pragma once

#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/base/delegate.h"

namespace cabinet {

/// The one value, of any type, that a message or a model event carries.
///
/// It turns into a flag, a number, an enumerator or a pointer by itself, so a listener may take
/// nothing, a `const Payload&`, or simply the type that was sent: `void OnPause(bool isPausing)`.
class Payload {
 public:
  Payload() = default;
  template <class T>
  requires(!std::same_as<T, Payload>) Payload(T value) : _value(std::move(value)) {}
  Payload(const char* text) : _value(std::string(text)) {}

  /// The value, or null when it is not exactly a `T`.
  template <class T>
  const T* Find() const {
    return std::any_cast<T>(&_value);
  }

  /// The value. One of another type is logged, and gives `T()`.
  template <class T>
  T As() const {
    if (const T* value = Find<T>()) return *value;
    ReportMismatch(typeid(T));
    return T();
  }

  template <class T>
  requires std::is_scalar_v<T>
  operator T() const { return As<T>(); }

 private:
  void ReportMismatch(const std::type_info& wanted) const;

  std::any _value;
};

using PayloadListener = Delegate<void(const Payload&)>;

}  // namespace cabinet
