#pragma once

namespace cabinet {

/// What the frame's close button of a `ConfirmWindow` does.
enum class ConfirmClose {
  /// The same as its button: the callback runs.
  CONFIRMS,
  /// The window goes, and the callback does not run.
  DISMISSES,
};

}  // namespace cabinet
