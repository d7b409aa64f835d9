#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace cabinet {
namespace detail {

inline constexpr int FIRST_NAMED_VALUE = -1;
inline constexpr int NAMED_VALUE_COUNT = 80;

// The compiler spells the argument "... VALUE = Type::NAME]", or "(Type)7]" when it has no name.
template <auto VALUE>
consteval auto SpellEnumerator() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  const bool isNumber = text[0] == '-' || (text[0] >= '0' && text[0] <= '9');
  return isNumber ? std::string_view() : text;
}

template <class E>
inline constexpr auto ENUM_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{SpellEnumerator<static_cast<E>(FIRST_NAMED_VALUE + I)>()...};
}
(std::make_integer_sequence<int, NAMED_VALUE_COUNT>());

}  // namespace detail

/// Names are known for the values −1 to 78 of an `enum class`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

/// The enumerator with that number, if there is one. The way in for a number from outside.
template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(long long number) {
  const long long index = number - detail::FIRST_NAMED_VALUE;
  if (index < 0 || index >= detail::NAMED_VALUE_COUNT) return std::nullopt;
  if (detail::ENUM_NAMES<E>[index].empty()) return std::nullopt;
  return static_cast<E>(number);
}

/// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const auto number = static_cast<long long>(value);
  if (!EnumFromInt<E>(number)) return std::to_string(number);
  return std::string(detail::ENUM_NAMES<E>[number - detail::FIRST_NAMED_VALUE]);
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (int i = 0; i < detail::NAMED_VALUE_COUNT && !name.empty(); ++i) {
    if (detail::ENUM_NAMES<E>[i] == name) return static_cast<E>(detail::FIRST_NAMED_VALUE + i);
  }
  return std::nullopt;
}

/// Every enumerator, by rising value.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int i = 0; i < detail::NAMED_VALUE_COUNT; ++i) {
    if (auto value = EnumFromInt<E>(detail::FIRST_NAMED_VALUE + i)) values.push_back(*value);
  }
  return values;
}

}  // namespace cabinet
