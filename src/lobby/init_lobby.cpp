#include "lobby/init_lobby.h"

#include "core/message.h"
#include "core/time_manager.h"
#include "i18n/game_text.h"
#include "lobby/brain/brain_model.h"
#include "lobby/mission/mission_manager.h"
#include "lobby/save_migrations.h"
#include "platform/base/format.h"
#include "platform/base/singleton.h"
#include "platform/host/prefs.h"
#include "progress/char_model.h"
#include "progress/game.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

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

/// Whether the player was told in this launch that nothing can be saved.
struct SaveFailureTold {
  bool isTold = false;
};

/// Once after a damaged save was set aside, and once a launch when nothing can be saved, in one
/// window when both are due.
void TellOfSave() {
  host::Prefs& prefs = host::Prefs::inst();
  std::string notice;
  if (prefs.HasKey(host::Prefs::SET_ASIDE_KEY)) {
    notice = Format(GameText::SAVE_SET_ASIDE(), prefs.GetCount(host::Prefs::SET_ASIDE_KEY));
    prefs.DeleteKey(host::Prefs::SET_ASIDE_KEY);
  }
  if (prefs.IsFailing() && !std::exchange(Instance<SaveFailureTold>().isTold, true)) {
    notice += (notice.empty() ? "" : "[br][br]") + GameText::SAVE_FAILING();
  }
  if (!notice.empty()) Game::ShowConfirmWindow(std::move(notice));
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
  // Behind the splash it would go unseen.
  if (WindowManager::IsOpened(WindowId::PRELOAD)) {
    Message::AddListener(MsgType::PRELOAD_FINISH, {this, TellOfSave});
  } else {
    // After this frame's commit, which may be the first to find that nothing can be saved.
    TimeManager::CallLater({this, TellOfSave});
  }
}

void InitLobby::OnDestroy() {
  CharModel::inst().RemoveListeners(this);
  Message::RemoveListeners(this);
}

}  // namespace cabinet
