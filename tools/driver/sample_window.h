#pragma once

#include "ui/window_id.h"

namespace cabinet {

class Driver;

/// Opens a registered window, once the splash has gone, with its row's sample values. For a window
/// that belongs to a level it first enters one. Throws a `DataError` when the window does not open.
void OpenSampleWindow(Driver& driver, WindowId id);

}  // namespace cabinet
