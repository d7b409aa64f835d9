/*
 * Fills patterns known only at run time, turning the library's format exception into a log line
 * and the unfilled pattern.
 */
#include "platform/base/format.h"

#include <fmt/format.h>

#include "platform/base/log.h"

namespace cabinet {

std::string detail::Format(std::string_view pattern, fmt::format_args args) {
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error& error) {
    Log::Error("@Format can't fill \"{}\": {}", pattern, error.what());
    return std::string(pattern);
  }
}

}  // namespace cabinet
