#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "platform/base/enum_names.h"

/// An `enum class` is formatted as its enumerator's name.
template <cabinet::NamedEnum E>
struct fmt::formatter<E> {
  constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
  auto format(E value, fmt::format_context& context) const {
    return fmt::format_to(context.out(), "{}", cabinet::EnumName(value));
  }
};

namespace cabinet {
namespace detail {
std::string Format(std::string_view pattern, fmt::format_args args);
}

/// Fills "{0}", "{1:02}" or "{}" in a pattern that may come from a translation. A pattern that does
/// not fit the arguments is logged, and given back as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::Format(pattern, fmt::make_format_args(args...));
}

}  // namespace cabinet
