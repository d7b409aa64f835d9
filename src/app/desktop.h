#pragma once

#include "app/app_options.h"

namespace cabinet {

/// Runs the app in a window, on the real clock, loudspeakers and network, until it quits. Throws a
/// `DataError` when it cannot start.
void RunOnDesktop(AppOptions options);

}  // namespace cabinet
