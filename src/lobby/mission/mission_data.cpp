/*
 * Turns the mission document into checked definitions and answers which games and which stage a
 * mission is about. Each entry is read field by field, then `ParseData` splits its texts into
 * lists and throws on a bad one. The scope questions work on those lists, so they need a parsed
 * mission.
 */
#include "lobby/mission/mission_data.h"

#include <algorithm>
#include <utility>

#include "i18n/game_text.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"

namespace cabinet {
namespace {

// Needs exactly two numbers: "5-20" split at '-' gives 5 and 20, while "5" gives nothing.
std::optional<std::pair<int, int>> ParsePair(std::string_view text, char separator) {
  const auto parts = Split(text, separator);
  if (parts.size() != 2) return std::nullopt;
  const auto first = ParseNumber<int>(parts[0]), second = ParseNumber<int>(parts[1]);
  if (!first || !second) return std::nullopt;
  return std::pair(*first, *second);
}

MissionData ReadMission(const Json& json) {
  MissionData mission{
      .id = json.Get<std::string>("id"),
      .name_t = json.Get<std::string>("name_t"),
      .desc_t = json.Get<std::string>("desc_t"),
      .missionType = json.Get<MissionType>("missionType"),
      .checkType = static_cast<MissionCheckType>(json.Get<int>("checkType")),
      .stageList = json.Get<std::string>("stageList"),
      .specifiedGame = json.Get<std::string>("specifiedGame"),
      .specifiedLevel = json.Get<std::string>("specifiedLevel", ""),
      .sort = json.Get<int>("sort", 0),
  };
  // Runs once the fields are filled, as it reads the texts and names the id in its errors.
  mission.ParseData();
  return mission;
}

}  // namespace

void MissionData::ParseData() {
  lstStage.clear();
  for (const std::string_view part : Split(stageList, '|')) {
    const auto stage = ParsePair(part, '-');
    Require(stage.has_value(), "{}: \"{}\" is no stage", id, part);
    lstStage.push_back({stage->first, stage->second});
  }

  lstSpecifiedGame.clear();
  for (const std::string_view part : Split(specifiedGame, '|')) {
    const auto game = ParseNumber<int>(part);
    // There is no lower bound, because 0 and the negative class numbers are valid entries.
    Require(game && *game < static_cast<int>(GameName::DEF), "{}: \"{}\" is no game", id, part);
    lstSpecifiedGame.push_back(*game);
  }

  // The game passed in is a dummy; the call just tests that the level key can be read.
  Require(checkType != MissionCheckType::COMPLETE_GAME_SPECIFIED_LEVEL || SpecifiedStage({}),
          "{}: \"{}\" is no level", id, specifiedLevel);
}

std::string MissionData::name() const { return GameText::_(name_t); }

std::string MissionData::desc() const { return GameText::_(desc_t); }

std::optional<GameName> MissionData::FirstGame() const {
  return EnumFromInt<GameName>(lstSpecifiedGame.front());
}

bool MissionData::Covers(GameName game) const {
  // A real game in first place makes the whole list count. Otherwise the first entry decides
  // alone: "-1|5" covers the base games, and the 5 is ignored.
  if (FirstGame()) return std::ranges::count(lstSpecifiedGame, static_cast<int>(game)) > 0;
  switch (lstSpecifiedGame.front()) {
    case BASE_GAMES: return !LobbyUtils::IsExtendGame(game);
    case EXTEND_GAMES: return LobbyUtils::IsExtendGame(game);
    default: return true;
  }
}

std::vector<GameName> MissionData::Scope() const {
  // Listed games are looked up among all enum values, so they need not be in the lobby's list.
  // `games` is a copy, which leaves that list intact when entries are erased.
  auto games = FirstGame() ? EnumValues<GameName>() : LobbyModel::inst().lstGames;
  std::erase_if(games, [this](GameName game) { return !Covers(game); });
  return games;
}

std::optional<GameSltInfo> MissionData::SpecifiedStage(GameName game) const {
  const auto key = ParsePair(specifiedLevel, '_');
  // "3_12" gives the mode of level 3 and stage number 12; a first number below 1 is refused before
  // it reaches `ModeOfLevel`.
  if (!key || key->first < 1) return std::nullopt;
  return GameSltInfo{game, ModeOfLevel(key->first), key->second};
}

std::optional<MissionTable> ParseMissionTable(std::string_view text) {
  return ReadJson(text, "@MissionManager bad mission data", [](const Json& json) {
    MissionTable missions;
    for (const auto& [id, member] : json.Members()) {
      MissionData mission = ReadMission(member);
      // `MissionManager` uses the table's key and the mission's own id interchangeably, so they
      // must agree.
      Require(mission.id == id, "{} is listed as {}", mission.id, id);
      missions.Set(id, std::move(mission));
    }
    return missions;
  });
}

}  // namespace cabinet
