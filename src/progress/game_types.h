#pragma once

namespace cabinet {

/// The games. Numbers and names are both part of the saves. The value 0 is "no game".
enum class GameName {
  ONE_LINE = 1,
  COLOR_FILL,
  PLUMBER,
  MAZE_DASH,
  TANGRAM,
  TANGRAM_SHAPES,
  TANGRAM_CLASSIC,
  ONE_LINE_EXTEND,
  FLOW,
  BLOCK,
  FLOW_EXTEND,
  SUDOKU,
  FILL_ONE_LINE,
  ESCAPE,
  WEAVE_LINE,
  ONE_LINE_CURVE,
  IGNIS,
  MOONIE,
  MAZE_MORE,
  GEAR,
  SHIKAKU,
  FOLDING_BLOCKS,
  TRIANGLE_BLOCK,
  /// As an argument, the selected game; as a stored value, none yet.
  DEF,
};

/// The modes of a game, in the order of its mode list.
enum class GameMode {
  EASY,
  NORMAL,
  HARD,
  ELITE,
  ELITE2,
  EXPERT,
  EXPERT2,
  MASTER,
  MASTER2,
  MODE10,
  MODE11,
  MODE12,
  MODE13,
  MODE14,
  MODE15,
  /// As an argument, the selected mode; as a stored value, none yet.
  DEF,
};

/// A mode's level number, from 1: it names level files, stage records and mission keys.
constexpr int LevelOf(GameMode mode) { return static_cast<int>(mode) + 1; }
constexpr GameMode ModeOfLevel(int level) { return static_cast<GameMode>(level - 1); }
constexpr GameMode NextMode(GameMode mode) { return static_cast<GameMode>(LevelOf(mode)); }

/// The attribute that a game trains.
enum class BrainType { LOGIC = 1, DIGITAL, CREATIVE, ANALYSIS, IMAGINATION };

enum class UnlockState {
  UNLOCK,
  /// Opened for a try-out by a rewarded video.
  CAN_TRY,
  LOCK,
};

/// Where coins came from.
enum class ObtainType {
  OT_SEVEN_REWARD = 0,
  OT_ONLINE_REWARD = 1,
  OT_FREE_COIN = 2,
  OT_FINISH_VIDEO = 4,
  OT_SHOP_QUIT_VIDEO = 5,
  OT_GAME_VIDEO = 6,
  OT_THIRD_LOGIN = 7,
  OT_MISSION_REWARD = 8,
  OT_LEVEL_UP = 9,
  OT_ROULETTE = 10,
  NONE = 11,
};

/// What coins were spent on.
enum class UseGoldType { UGT_BUY_TIP, UGT_UNLOCK_STAGE, UGT_GOLD_TIP };

/// How a game was opened.
enum class UnlockType { AD_FREE, LEVEL, COIN };

}  // namespace cabinet
