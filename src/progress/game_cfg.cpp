#include "progress/game_cfg.h"

#include <algorithm>

#include "platform/base/json.h"

namespace cabinet {
namespace {

constexpr int GAME_COUNT = static_cast<int>(GameName::DEF);

// Not read as an enumerator, because the placeholder's 0 has no name.
GameName ReadGame(const Json& json, std::string_view key, GameName fallback = GameName::DEF) {
  const int value = json.Get(key, static_cast<int>(fallback));
  Require(value >= 0 && value < GAME_COUNT, "\"{}\" names no game", key);
  return static_cast<GameName>(value);
}

LevelInfo ReadLevelInfo(const Json& json) {
  return {.mode = json.Get<GameMode>("mode"),
          .stageNum = json.Get<int>("stageNum"),
          .name = json.Get<std::string>("name", ""),
          .unlockCoin = json.Get("unlockCoin", 0),
          .freeUnlock = json.Get("freeUnlock", 0)};
}

GameBrief ReadGameBrief(const Json& json) {
  const GameName name = ReadGame(json, "name");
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
    const LevelInfo& info = brief.arrInfos.emplace_back(ReadLevelInfo(item));
    Require(info.mode != GameMode::DEF && LevelOf(info.mode) == std::ssize(brief.arrInfos),
            "the modes of {} are out of order", name);
    Require(info.stageNum > 0, "{} {} has no stages", name, info.mode);
    Require(info.stageNum <= LevelInfo::MOST_STAGES, "{} {} can't have {} stages", name, info.mode,
            info.stageNum);
  }
  return brief;
}

}  // namespace

std::optional<GameCfg> ParseGameCfg(std::string_view text) {
  return ReadJson(text, "@LobbyModel bad catalogue", [](const Json& json) {
    GameCfg cfg;
    for (const Json& item : json["arrGameBrief"].Items()) {
      cfg.arrGameBrief.push_back(ReadGameBrief(item));
    }
    for (int value = 0; value < GAME_COUNT; ++value) {
      const auto name = static_cast<GameName>(value);
      Require(std::ranges::count(cfg.arrGameBrief, name, &GameBrief::name) == 1,
              "{} needs exactly one entry", name);
    }
    for (const auto& [code, order] : json["dicGameOrder"].Members()) {
      cfg.dicGameOrder.Set(code, order.As<std::vector<int>>());
    }
    Require(cfg.dicGameOrder.Contains("default"), "there is no default order");
    cfg.wastelandThemeAdLinkList =
        json.Get<std::vector<std::string>>("wastelandThemeAdLinkList", {});
    return cfg;
  });
}

}  // namespace cabinet
