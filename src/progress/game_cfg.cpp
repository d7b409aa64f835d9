/*
 * Turns the catalogue's JSON text into a checked `GameCfg`. Errors have two reaches: a bad field
 * inside a game's entry costs only that game, which is replaced by an empty entry, while a bad
 * name, a missing or repeated game or a missing default order rejects the whole text. After all
 * entries are read, a last pass removes the references to games left out, so it needs the full set
 * of them.
 */
#include "progress/game_cfg.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

#include "platform/base/json.h"
#include "platform/base/log.h"

namespace cabinet {
namespace {

// Every value below `DEF` is taken for a game, so `DEF` must stay above them all.
constexpr int GAME_COUNT = static_cast<int>(GameName::DEF);
constexpr char BAD_CATALOGUE[] = "@LobbyModel bad catalogue";

// Not read as an enumerator, because the placeholder's 0 has no name.
GameName ReadGame(const Json& json, std::string_view key, GameName fallback = GameName::DEF) {
  // With the default fallback, a missing key reads as `DEF`, which equals `GAME_COUNT` and fails
  // the range check. That makes "name" required, while callers that pass the game itself make
  // their key optional.
  const int value = json.Get(key, static_cast<int>(fallback));
  Require(value >= 0 && value < GAME_COUNT, "\"{}\" names no game", key);
  return static_cast<GameName>(value);
}

/// What one game may add to the sum of experience: its counters are at most `MOST_STAGES` each, so
/// the sum over every game stays within an int.
constexpr std::int64_t MOST_EXP_OF_GAME = INT_MAX / GAME_COUNT;

LevelInfo ReadLevelInfo(const Json& json, GameName game, int place) {
  const LevelInfo info{.mode = json.Get<GameMode>("mode"),
                       .stageNum = json.Get<int>("stageNum"),
                       .name = json.Get<std::string>("name", ""),
                       .unlockCoin = json.Get("unlockCoin", 0),
                       .freeUnlock = json.Get("freeUnlock", 0)};
  // `place` counts from 1, so the second entry must be the mode whose level is 2. A skipped,
  // repeated or swapped mode fails here.
  Require(info.mode != GameMode::DEF && LevelOf(info.mode) == place,
          "the modes of {} are out of order", game);
  Require(info.stageNum > 0, "{} {} has no stages", game, info.mode);
  Require(info.stageNum <= LevelInfo::MOST_STAGES, "{} {} can't have {} stages", game, info.mode,
          info.stageNum);
  Require(info.unlockCoin >= 0, "{} {} has the \"unlockCoin\" {}", game, info.mode,
          info.unlockCoin);
  Require(info.freeUnlock <= info.stageNum, "{} {} has the \"freeUnlock\" {}, beyond its {} stages",
          game, info.mode, info.freeUnlock, info.stageNum);
  return info;
}

GameBrief ReadGameBrief(const Json& json, GameName name) {
  GameBrief brief{.strName = json.Get<std::string>("strName", ""),
                  .name = name,
                  .extendGame = ReadGame(json, "extendGame", name),
                  .recommendGame = ReadGame(json, "recommendGame", name),
                  .recommendNeedLevel = json.Get("recommendNeedLevel", 0),
                  .recommendGameLevelMax = json.Get("recommendGameLevelMax", 0),
                  .expPerLevel = json.Get("expPerLevel", 0),
                  .unlockLevel = json.Get("unlockLevel", 0),
                  .unlockCoin = json.Get("unlockCoin", 0),
                  .brainType = json.Get("brainType", BrainType::LOGIC),
                  .arrAdLinks = json.Get<std::vector<std::string>>("arrAdLinks", {})};
  for (const Json& item : json["arrInfos"].Items()) {
    // The size before the push is the number of modes already read, so the first gets place 1.
    brief.arrInfos.push_back(
        ReadLevelInfo(item, name, static_cast<int>(brief.arrInfos.size()) + 1));
  }
  Require(brief.unlockCoin >= 0, "{} has the \"unlockCoin\" {}", name, brief.unlockCoin);
  // Widened before multiplying, since an `expPerLevel` of 3,000,000 times 1,000 stages is already
  // beyond an int. It counts the most stages that each mode may have, not the actual ones, which
  // makes the bound independent of `stageNum`.
  const std::int64_t mostExp =
      std::int64_t{brief.expPerLevel} * LevelInfo::MOST_STAGES * std::ssize(brief.arrInfos);
  Require(brief.expPerLevel >= 0, "{} has the \"expPerLevel\" {}", name, brief.expPerLevel);
  Require(mostExp <= MOST_EXP_OF_GAME,
          "{} has the \"expPerLevel\" {}, which the sum of experience can't hold", name,
          brief.expPerLevel);
  return brief;
}

/// The entry of a game that is left out: it has no modes, nor any game beside it.
GameBrief LeftOut(GameName name) {
  return {.name = name, .extendGame = name, .recommendGame = name};
}

/// The companion of a game that is left out takes its place in the lobby, since it is reached only
/// through that game's mode list; nothing points to a game that is left out.
void LeaveOut(GameCfg& cfg, const std::map<GameName, GameName>& companionOf) {
  // The keys of `companionOf` are exactly the games left out; the values are their companions, or
  // the game itself when it has none.
  const auto isLeftOut = [&](GameName game) { return companionOf.contains(game); };
  for (GameBrief& brief : cfg.arrGameBrief) {
    // A game that points to itself has no companion or recommendation, so this removes the link.
    if (isLeftOut(brief.extendGame)) brief.extendGame = brief.name;
    if (isLeftOut(brief.recommendGame)) brief.recommendGame = brief.name;
  }
  for (auto& [code, order] : cfg.dicGameOrder) {
    // Built beside the old order, because the check for a companion already present must see the
    // whole of it. If game 2 is left out and its companion is 5, then {1, 2, 3} becomes {1, 5, 3},
    // but {1, 2, 5} becomes {1, 5}. A companion that is left out itself is not put in.
    std::vector<int> kept;
    for (const int value : order) {
      const auto found = companionOf.find(static_cast<GameName>(value));
      if (found == companionOf.end()) {
        kept.push_back(value);
      } else if (const GameName companion = found->second;
                 companion != found->first && !isLeftOut(companion) &&
                 std::ranges::count(order, static_cast<int>(companion)) == 0) {
        kept.push_back(static_cast<int>(companion));
      }
    }
    order = std::move(kept);
  }
}

}  // namespace

std::optional<GameCfg> ParseGameCfg(std::string_view text) {
  return ReadJson(text, BAD_CATALOGUE, [](const Json& json) {
    GameCfg cfg;
    std::map<GameName, GameName> companionOf;
    for (const Json& item : json["arrGameBrief"].Items()) {
      // Read outside the `try`, since without a valid name there is no game to leave out, and the
      // error must reject the catalogue.
      const GameName name = ReadGame(item, "name");
      try {
        cfg.arrGameBrief.push_back(ReadGameBrief(item, name));
      } catch (const DataError& error) {
        Log::Error("{}: {} is left out of the lobby: {}", BAD_CATALOGUE, name, error.what());
        // `ReadGameBrief` throws before anything is added, so this is the game's only entry from
        // this item, and the check for one entry per game still holds.
        cfg.arrGameBrief.push_back(LeftOut(name));
        // Set first as the fallback: if "extendGame" is the bad field, reading it throws again and
        // the game stays its own companion, meaning none.
        companionOf[name] = name;
        try {
          companionOf[name] = ReadGame(item, "extendGame", name);
        } catch (const DataError&) {
        }
      }
    }
    for (int value = 0; value < GAME_COUNT; ++value) {
      const auto name = static_cast<GameName>(value);
      // Names are already within range, so a count of exactly 1 for each value rules out both gaps
      // and duplicates.
      Require(std::ranges::count(cfg.arrGameBrief, name, &GameBrief::name) == 1,
              "{} needs exactly one entry", name);
    }
    for (const auto& [code, order] : json["dicGameOrder"].Members()) {
      cfg.dicGameOrder.Set(code, order.As<std::vector<int>>());
    }
    Require(cfg.dicGameOrder.Contains("default"), "there is no default order");
    cfg.wastelandThemeAdLinkList =
        json.Get<std::vector<std::string>>("wastelandThemeAdLinkList", {});
    // Has to wait until every entry is read, because an early game may point to a later one that
    // is left out.
    LeaveOut(cfg, companionOf);
    return cfg;
  });
}

}  // namespace cabinet
