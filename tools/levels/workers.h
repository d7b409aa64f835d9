#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace cabinet::levels {

/// Tells whether one item passes.
using Check = std::function<bool(std::size_t item)>;

/// Shares `count` items among `jobs` child processes, and gives for each item whether it passed.
/// Each worker makes its own check, and destroys it when no item is left.
///
/// The app is a set of singletons, so it takes a process to run a second one. With one job, no
/// process is started. Throws a `DataError` when a worker crashes.
std::vector<bool> CheckInWorkers(std::size_t count, int jobs,
                                 const std::function<Check()>& makeCheck);

}  // namespace cabinet::levels
