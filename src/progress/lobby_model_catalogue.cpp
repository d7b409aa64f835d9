/*
 * Loads the game catalogue from configuration text and answers lookups of games, modes and stages
 * in it. A successful parse replaces the whole catalogue, which is then sorted and given its stage
 * totals. The display order is built after that, because it looks up each game in the sorted list.
 * Lookups use an enum's number as a list position, so each game has to stand at the index of its
 * own value.
 */
#include <algorithm>

#include "core/asset_manager.h"
#include "i18n/langue_code.h"
#include "platform/base/log.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"

namespace cabinet {
namespace {

template <class T>
const T* At(const std::vector<T>& list, auto value) {
  // With three entries, 0 to 2 give a pointer into the list, while -1 and 3 give null.
  const int index = static_cast<int>(value);
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace

void LobbyModel::Init4Dev() {
  if (const auto text = AssetManager::LoadText("cfg/GameCfg")) InitGameCfg(*text);
  UpdateGameShowOrder();
}

void LobbyModel::InitGameCfg(std::string_view strJson) {
  auto cfg = ParseGameCfg(strJson);
  if (!cfg) return;
  _cfgGame = std::move(*cfg);
  FormatGameCfg();
}

void LobbyModel::FormatGameCfg() {
  std::ranges::sort(_cfgGame.arrGameBrief, SortGameBrief());
  for (GameBrief& brief : _cfgGame.arrGameBrief) {
    // Starting from zero keeps a second run from doubling the total.
    brief.totalNum = 0;
    for (const LevelInfo& info : brief.arrInfos) brief.totalNum += info.stageNum;
  }
}

void LobbyModel::UpdateGameShowOrder() {
  const auto* order = _cfgGame.dicGameOrder.Find(LangueTool::GetSystemDefaultLangue());
  if (!order) order = _cfgGame.dicGameOrder.Find(LangueCode::DEFAULT);
  // Leaving before the lists are cleared keeps the former order, and no event is sent.
  if (!order) return;

  arrGameShowOrder.clear();
  lstGames.clear();
  for (const GameName game : LobbyUtils::FormateRmtGameOrder(*order)) {
    const GameBrief& brief = GetGameBrief(game);
    // Compares the brief's own name, so an entry standing at the wrong index is left out too.
    if (brief.name != game) continue;
    arrGameShowOrder.push_back(game);
    lstGames.push_back(game);
    // The companion goes only into `lstGames`, right behind its main game.
    if (brief.HasExtendGame()) lstGames.push_back(brief.extendGame);
  }
  SendEvent(LobbyEvent::GAME_ORDER_CHANGE);
}

const GameBrief* LobbyModel::FindGameBrief(GameName name) const {
  return At(_cfgGame.arrGameBrief, name);
}

const LevelInfo* LobbyModel::FindLevelInfo(GameMode mode, GameName name) const {
  const GameBrief* brief = FindGameBrief(GameSltInfo::Resolve(name));
  return brief ? At(brief->arrInfos, GameSltInfo::Resolve(mode)) : nullptr;
}

const GameBrief& LobbyModel::GetGameBrief(GameName name) const {
  static const GameBrief NONE;
  if (const GameBrief* brief = FindGameBrief(name)) return *brief;
  Log::Error("@LobbyModel the catalogue has no game {}", name);
  return NONE;
}

const LevelInfo& LobbyModel::GetLevelInfo(GameMode mode, GameName name) const {
  static const LevelInfo NONE;
  if (const LevelInfo* info = FindLevelInfo(mode, name)) return *info;
  Log::Error("@LobbyModel the catalogue has no mode {} of {}", GameSltInfo::Resolve(mode),
             GameSltInfo::Resolve(name));
  return NONE;
}

bool LobbyModel::HasNextMode(GameMode mode, GameName name) const {
  return LevelOf(mode) < std::ssize(GetGameBrief(GameSltInfo::Resolve(name)).arrInfos);
}

bool LobbyModel::HasStage(const GameSltInfo& stage) const {
  const GameBrief* brief = FindGameBrief(stage.name);
  // `DEF` is not swapped for the selection here, unlike in `FindLevelInfo`. Stages count from 1,
  // so a mode of 20 accepts 1 to 20.
  const LevelInfo* info = brief ? At(brief->arrInfos, stage.mode) : nullptr;
  return info && stage.num >= 1 && stage.num <= info->stageNum;
}

}  // namespace cabinet
