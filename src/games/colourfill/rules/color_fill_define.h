#pragma once

namespace cabinet::colorfill::ColorFillDefine {

/// The side of a colour-fill cell, before the board is scaled.
inline constexpr float ColorFillSize = 140;

}  // namespace cabinet::colorfill::ColorFillDefine
