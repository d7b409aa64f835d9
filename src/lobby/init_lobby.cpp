#include "lobby/init_lobby.h"

#include "lobby/brain/brain_model.h"
#include "lobby/mission/mission_manager.h"
#include "lobby/save_migrations.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"

namespace cabinet {
namespace {

void RebuildLevel(const LobbyModel& lobby, CharModel& player) {
  int exp = 0;
  for (const GameName game : lobby.lstGames) {
    exp += lobby.GetGameBrief(game).expPerLevel * lobby.FetchPassCount(game);
  }
  int level = 1;
  for (; level < player.maxLevel && exp >= player.GetLevelData(level).exp; ++level) {
    exp -= player.GetLevelData(level).exp;
  }
  player.SetLevel(level);
  player.SetExp(exp);
}

}  // namespace

void InitLobby::PrepareProgress() {
  LobbyModel& lobby = LobbyModel::inst();
  lobby.Init4Dev();
  SaveMigrations::InitPassCounters();
  SaveMigrations::RepairUnreadableCounters();
  SaveMigrations::RepairTangramRecords();
  SaveMigrations::DropMisfitRecords();
  MissionManager::inst().Init();
  RebuildLevel(lobby, CharModel::inst());
  LobbyUtils::CheckLevelGameUnlock();
  SaveMigrations::UnlockGamesForOldPlayer();
  BrainModel::inst().InitBrainValue(lobby);
}

void InitLobby::OnCreate() { PrepareProgress(); }

void InitLobby::OnStart() {
  LobbyUtils::OpenLobby();
  CharModel::inst().AddListener(CharEvent::LEVEL_UPDATE, {this, LobbyUtils::CheckLevelGameUnlock});
}

void InitLobby::OnDestroy() { CharModel::inst().RemoveListeners(this); }

}  // namespace cabinet
