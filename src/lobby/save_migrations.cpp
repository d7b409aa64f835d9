#include "lobby/save_migrations.h"

#include "platform/base/log.h"
#include "platform/host/prefs.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/prefs_def.h"
#include "progress/stage_model.h"

namespace cabinet::SaveMigrations {
namespace {

void RunOnce(const char* doneKey, void (*migrate)()) {
  if (host::Prefs::inst().GetInt(doneKey) != 0) return;
  migrate();
  host::Prefs::inst().SetInt(doneKey, 1);
}

void DropMisfitRecordsOf(GameName game) {
  LobbyModel& lobby = LobbyModel::inst();
  const StageModel::Records* records = StageModel::inst().GetAllRecord(game);
  if (!records) return;

  std::vector<StageRecord> misfits;
  for (const auto& [key, record] : *records) {
    const GameMode mode = ModeOfLevel(record.lv);
    const auto& modes = lobby.GetGameBrief(game).arrInfos;
    const bool hasMode = record.lv >= 1 && record.lv <= std::ssize(modes);
    const int stageNum = hasMode ? modes[record.lv - 1].stageNum : 0;
    if (hasMode && record.stg <= stageNum) continue;
    misfits.push_back(record);
    if (lobby.GetPassStageNum(game, mode) > stageNum) {
      lobby.SavePassStageNum(game, mode, stageNum, true);
    }
  }
  for (const StageRecord& record : misfits) {
    StageModel::inst().DeleteRecord(game, record.lv, record.stg);
  }
}

}  // namespace

void InitPassCounters() {
  if (host::Prefs::inst().HasKey(PrefsDef::IS_PASS_STAGE_INIT)) return;
  LobbyUtils::InitAllPassStage();
  host::Prefs::inst().SetInt(PrefsDef::IS_PASS_STAGE_INIT, 1);
}

void RecountImpossibleCounters() {
  LobbyModel& lobby = LobbyModel::inst();
  for (const GameBrief& game : lobby.cfgGame().arrGameBrief) {
    for (const LevelInfo& info : game.arrInfos) {
      const std::string key = Format(PrefsDef::PASS_STAGE, game.name, info.mode);
      if (!host::Prefs::inst().HasKey(key)) continue;
      const int passed = host::Prefs::inst().GetInt(key, -1);
      if (passed >= 0 && passed <= info.stageNum) continue;
      Log::Warning("@SaveMigrations counts \"{}\" anew from the records", key);
      host::Prefs::inst().SetAside(key);
      lobby.SavePassStageNum(game.name, info.mode, LobbyUtils::CountPassedStages(game.name, info),
                             true);
    }
  }
}

void RepairTangramRecords() {
  RunOnce(PrefsDef::REPAIRED_RECORD_BUG_1_6_1_7781, [] {
    const LobbyModel& lobby = LobbyModel::inst();
    for (const LevelInfo& mode : lobby.GetGameBrief(GameName::TANGRAM).arrInfos) {
      const int passed = lobby.GetPassStageNum(GameName::TANGRAM, mode.mode);
      for (int stage = 1; stage <= passed; ++stage) {
        StageModel::inst().UpdateRecord(GameName::TANGRAM, LevelOf(mode.mode), stage, 0);
      }
    }
  });
}

void DropMisfitRecords() {
  for (const GameBrief& game : LobbyModel::inst().cfgGame().arrGameBrief) {
    DropMisfitRecordsOf(game.name);
  }
}

void UnlockGamesForOldPlayer() {
  RunOnce(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK, [] {
    if (CharModel::inst().isFirstAwake) return;
    LobbyModel& lobby = LobbyModel::inst();
    for (const GameName game : lobby.lstGames) lobby.SaveUnlockState(game, UnlockState::UNLOCK);
  });
}

}  // namespace cabinet::SaveMigrations
