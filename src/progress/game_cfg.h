#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "progress/game_types.h"

namespace cabinet {

/// One mode of a game.
struct LevelInfo {
  /// More stages than any mode may have: the stage list would not come up.
  static constexpr int MOST_STAGES = 1'000;

  GameMode mode = GameMode::EASY;
  /// The stages are numbered from 1 to this.
  int stageNum = 0;
  /// The label; see `LobbyUtils::GetModeName`.
  std::string name;
  /// The price of the mode. 0 means open from the start.
  int unlockCoin = 0;
  /// How many stages of a priced mode a rewarded video opens.
  int freeUnlock = 0;
};

/// One game of the catalogue.
struct GameBrief {
  std::string strName;
  GameName name{};
  /// The companion shown as the second tab of the mode list; `name` when there is none.
  GameName extendGame{};
  /// Offered after a win, when this game has exactly `recommendNeedLevel` records and that one
  /// fewer than `recommendGameLevelMax`; `name` when there is none.
  GameName recommendGame{};
  int recommendNeedLevel = 0;
  int recommendGameLevelMax = 0;
  /// The stages of all modes together.
  int totalNum = 0;
  /// The modes, by value.
  std::vector<LevelInfo> arrInfos;
  /// Experience for the first win of a stage.
  int expPerLevel = 0;
  /// The player level at which the game opens by itself.
  int unlockLevel = 0;
  /// The price of opening it sooner. 0 means never locked.
  int unlockCoin = 0;
  BrainType brainType = BrainType::LOGIC;
  std::vector<std::string> arrAdLinks;

  bool HasExtendGame() const { return extendGame != name; }
};

/// The catalogue, "cfg/GameCfg".
struct GameCfg {
  std::vector<GameBrief> arrGameBrief;
  /// The lobby's cards for each language code, and for "default".
  OrderedMap<std::string, std::vector<int>> dicGameOrder;
  std::vector<std::string> wastelandThemeAdLinkList;
};

/// Orders entries by rising game value.
struct SortGameBrief {
  bool operator()(const GameBrief& a, const GameBrief& b) const { return a.name < b.name; }
};

/// Gives nothing, after logging why, unless the text holds each game value once and a default lobby
/// order. A game whose entry cannot be used is logged and left out of the lobby, with no modes: its
/// modes must be in order with 1 to `LevelInfo::MOST_STAGES` stages, no price below 0 and no more
/// free stages than stages, and its experience must fit the sum of every game's. The entries stay
/// in the text's order.
std::optional<GameCfg> ParseGameCfg(std::string_view text);

}  // namespace cabinet
