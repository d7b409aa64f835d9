#pragma once

#include <string_view>

namespace cabinet::flow {

struct FlowDefine {
  /// The level that shows the hand guide.
  static constexpr int GUIDE_MODE = 1;
  static constexpr int GUIDE_LEVEL = 1;

  /// The boards that the play windows have a scale for.
  static constexpr int MIN_SIDE = 5;
  static constexpr int MAX_SIDE = 9;
  /// The pages of a path layer's colour controller.
  static constexpr int MAX_COLORS = 16;

  /// Board backgrounds, by width and height.
  static constexpr std::string_view IMG_RECT_BG = "Textures/Flow/flow_rect_bg_{0}x{1}";
  static constexpr std::string_view IMG_HEXES_BG = "Textures/Flow/flow_hexes_bg_{0}x{1}";

  /// Below "Sound/".
  static constexpr std::string_view SOUND_LINK_COMPLETE = "Flow/link_complete";
  static constexpr std::string_view SOUND_CUT_OTHER_LINE = "Flow/cut_other_line";
};

}  // namespace cabinet::flow
