#pragma once

#include <array>
#include <string_view>

namespace cabinet::colorfill::FillOneLineDefine {

/// The side of a cell, before the board is scaled.
inline constexpr float ColorFillSize = 106;
/// The cells that one hint adds.
inline constexpr int ONCE_TIP_GRID_COUNT = 5;
/// "{game}_{level}_{stage}" of the levels that show the guide hand.
inline constexpr std::array<std::string_view, 1> GUIDE_LEVEL_LIST{"13_1_1"};

}  // namespace cabinet::colorfill::FillOneLineDefine
