/*
 * Works out which stages and games are finished, open or due to be announced, from the records of
 * `LobbyModel`, `StageModel` and `CharModel`. Games that open by level pass through a queue kept
 * in the preferences: `CheckLevelGameUnlock` fills it and `CheckShowGameOpen` takes out one game
 * per call, so an announcement not yet shown is still there at the next start.
 */
#include <algorithm>

#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/prefs_def.h"
#include "progress/stage_model.h"
#include "progress/stored_json.h"
#include "ui/window_manager.h"

namespace cabinet::LobbyUtils {
namespace {

std::vector<GameName> ReadGamesToAnnounce() {
  const auto read = [](const Json& json) { return json.As<std::vector<GameName>>(); };
  return ReadStoredJson(PrefsDef::NEED_SHOW_GAME_OPEN, read).value_or(std::vector<GameName>());
}

void WriteGamesToAnnounce(const std::vector<GameName>& games) {
  host::Prefs::inst().SetString(PrefsDef::NEED_SHOW_GAME_OPEN, Json(games).Dump());
}

}  // namespace

bool IsCompleteAllLevel(GameName gameName) {
  const auto& lobby = LobbyModel::inst();
  // A game without modes counts as complete, since 0 equals 0.
  return lobby.FetchPassModeCount(gameName) == std::ssize(lobby.GetGameBrief(gameName).arrInfos);
}

bool IsStageAvailable(GameName name, GameMode mode, int num) {
  // Stage 1 needs no wins, and stage 5 needs 4.
  return LobbyModel::inst().GetPassStageNum(name, mode) >= num - 1;
}

GameSltInfo GetFirstNotPassLevel(GameName gameName) {
  const auto& lobby = LobbyModel::inst();
  // Stands as the answer only for a game that has no modes.
  GameSltInfo last{gameName, GameMode::EASY, 1};
  for (const LevelInfo& info : lobby.GetGameBrief(gameName).arrInfos) {
    const int passed = lobby.GetPassStageNum(gameName, info.mode);
    // The catalogue's order of modes decides which comes first. With 7 of 20 stages won, the
    // answer is stage 8.
    if (passed < info.stageNum) return {gameName, info.mode, passed + 1};
    last = {gameName, info.mode, info.stageNum};
  }
  return last;
}

void CheckLevelGameUnlock() {
  auto& lobby = LobbyModel::inst();
  auto queue = ReadGamesToAnnounce();
  for (const GameName game : lobby.lstGames) {
    // A game first asked about here with its level already reached is stored as open by this very
    // call and skipped, so only games stored as locked before are announced.
    if (lobby.GetUnlockState(game) == UnlockState::UNLOCK) continue;
    if (CharModel::inst().level() < lobby.GetGameBrief(game).unlockLevel) continue;
    lobby.SaveUnlockState(game, UnlockState::UNLOCK);
    if (std::ranges::count(queue, game) == 0) queue.push_back(game);
  }
  WriteGamesToAnnounce(queue);
}

bool CheckShowGameOpen() {
  auto queue = ReadGamesToAnnounce();
  if (queue.empty()) return false;
  // A second dialog would be refused, and its game never announced.
  if (WindowManager::IsOpened(WindowId::GAME_OPEN)) return true;
  const GameName game = queue.front();
  queue.erase(queue.begin());
  WriteGamesToAnnounce(queue);
  WindowManager::Open(WindowId::GAME_OPEN, game);
  return true;
}

int CountPassedStages(GameName game, const LevelInfo& mode) {
  int passed = 0;
  for (int stage = 1; stage <= mode.stageNum; ++stage) {
    // Gaps are not noticed: records for stages 1, 2 and 4 count as 3, which makes stage 4 the
    // highest available.
    if (StageModel::inst().HasPassed(game, mode.mode, stage)) ++passed;
  }
  return passed;
}

void InitAllPassStage() {
  auto& lobby = LobbyModel::inst();
  for (const GameName game : lobby.lstGames) {
    for (const LevelInfo& info : lobby.GetGameBrief(game).arrInfos) {
      // Forced, because the recount may be lower than the stored number, which would otherwise be
      // kept.
      lobby.SavePassStageNum(game, info.mode, CountPassedStages(game, info), true);
    }
  }
}

void SaveLastEnterGame(GameMode mode, GameName name) {
  LobbyModel::inst().SaveLastMode(mode);
  LobbyModel::inst().SaveLastGame(name);
}

void SaveLastPlayGame(int stageNum, GameMode mode, GameName name) {
  auto& lobby = LobbyModel::inst();
  lobby.SaveLastPlayGame(name);
  lobby.SaveLastPlayMode(mode);
  lobby.SaveLastPlayStage(stageNum);
  lobby.SetLastPlayComplete(false);
}

}  // namespace cabinet::LobbyUtils
