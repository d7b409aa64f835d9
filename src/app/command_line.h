#pragma once

#include <CLI/CLI.hpp>

#include "app/app_options.h"

namespace cabinet {

/// Adds the options that the app and its driver share, and has a bad argument answered in one line.
void AddAppOptions(CLI::App& program, AppOptions& options);

}  // namespace cabinet
