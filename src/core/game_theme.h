#pragma once

namespace cabinet {

/// The names are also those of the palettes, and of the pages of every "ctrlTheme" controller.
enum class GameTheme { NORMAL, CHRISTMAS, NIGHT, WASTELAND };

}  // namespace cabinet
