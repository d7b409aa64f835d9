#pragma once

#include <stdexcept>

#include "platform/base/format.h"

namespace cabinet {

/// Outside text is not what it should be. Thrown only inside a reader, and caught at its edge (see
/// `ReadJson`), so that the reader can be written as if all were well.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws a `DataError` with the message unless the condition holds.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> message, Args&&... args) {
  if (!condition) throw DataError(fmt::format(message, std::forward<Args>(args)...));
}

}  // namespace cabinet
