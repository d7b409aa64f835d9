#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/mission/mission_define.h"
#include "platform/base/ordered_map.h"
#include "progress/game_slt_info.h"

namespace cabinet {

/// One rung of a mission's ladder.
struct MissionStageData {
  /// The total count that reaches it.
  int checkCount = 0;
  int rewardCoin = 0;

  bool operator==(const MissionStageData&) const = default;
};

/// The definition of a mission.
struct MissionData {
  /// What the first entry of `specifiedGame` may be in place of a game, besides 0 for any.
  static constexpr int BASE_GAMES = -1, EXTEND_GAMES = -2;

  /// Builds the lists from the texts. Throws a `DataError` when one of them is malformed.
  void ParseData();

  /// The title, in the current language.
  std::string name() const;
  /// The same for the description: {0} is the count to reach, {1} the first game, {2} the level.
  std::string desc() const;

  /// The first of the games listed, unless the mission is about a whole class of games.
  std::optional<GameName> FirstGame() const;
  /// Whether activity in that game counts.
  bool Covers(GameName game) const;
  /// The games that count: those listed, or else those of the lobby that it covers.
  std::vector<GameName> Scope() const;
  /// The stage that `specifiedLevel` names, in the given game.
  std::optional<GameSltInfo> SpecifiedStage(GameName game) const;

  std::string id;
  std::string name_t, desc_t;
  MissionType missionType = MissionType::ONCE;
  /// May be a number that names no check type; such a mission gets no record.
  MissionCheckType checkType{};
  /// "count-coins|count-coins", by rising count.
  std::string stageList;
  /// Game numbers joined by "|".
  std::string specifiedGame;
  /// A level key, or empty for any level.
  std::string specifiedLevel;
  /// The place in the mission window.
  int sort = 0;

  /// Neither is empty once parsed.
  std::vector<MissionStageData> lstStage;
  std::vector<int> lstSpecifiedGame;
};

using MissionTable = OrderedMap<std::string, MissionData>;

/// Reads the definitions, by id. Gives nothing, after logging why, when any is malformed.
std::optional<MissionTable> ParseMissionTable(std::string_view text);

}  // namespace cabinet
