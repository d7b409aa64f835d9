/*
 * Reconciles two stored accounts of the same progress, the pass counter of each mode and the stage
 * records, and opens the games for earlier players. `RepairTangramRecords` and `DropMisfitRecords`
 * take the counters at face value, so these have to exist and be readable by then. The first
 * writes records from the counters; the second removes records that the catalogue has no place for
 * and lowers the counters beside them. Three steps leave a mark when done, while the two that
 * check against the catalogue work on every call.
 */
#include "lobby/save_migrations.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/host/prefs.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/prefs_def.h"
#include "progress/stage_model.h"

namespace cabinet::SaveMigrations {
namespace {

// The mark is written last, so work that was cut short starts over at the next call, and `migrate`
// has to bear a second run. It is a plain function pointer, which a lambda fits only if it
// captures nothing.
void RunOnce(const char* doneKey, void (*migrate)()) {
  if (host::Prefs::inst().GetInt(doneKey) != 0) return;
  migrate();
  host::Prefs::inst().SetInt(doneKey, 1);
}

std::string PassKey(GameName game, GameMode mode) {
  return Format(PrefsDef::PASS_STAGE, game, mode);
}

/// The whole number that a counter holds, also when it is stored as a real or as text.
std::optional<double> WholeNumberIn(const host::PrefValue& stored) {
  // Integers and reals are ruled out before `std::get` asks for text, since it throws on another
  // type. Sign and size are left to the caller.
  if (const int* number = std::get_if<int>(&stored)) return *number;
  const float* real = std::get_if<float>(&stored);
  const std::optional<double> number =
      real ? std::optional<double>(*real) : ParseNumber<double>(std::get<std::string>(stored));
  // A real of 12.0 passes as 12, while 12.5 gives nothing. Infinity equals its own truncation, so
  // it takes `isfinite` to stop it.
  if (!number || !std::isfinite(*number) || *number != std::trunc(*number)) return std::nullopt;
  return number;
}

// Not for an integer, on which `std::get` would throw; the caller has skipped those.
std::string Shown(const host::PrefValue& stored) {
  if (const float* real = std::get_if<float>(&stored)) return Format("the real {:.1f}", *real);
  return Format("the text \"{}\"", std::get<std::string>(stored));
}

// Collects first and deletes afterwards, all at once: a save may hold thousands of misfits.
void DropMisfitRecordsOf(const GameBrief& game) {
  LobbyModel& lobby = LobbyModel::inst();
  const StageModel::Records* records = StageModel::inst().GetAllRecord(game.name);
  if (!records) return;

  std::vector<StageRecord> misfits;
  for (const auto& [key, record] : *records) {
    const GameMode mode = ModeOfLevel(record.lv);
    const bool hasMode = record.lv >= 1 && record.lv <= std::ssize(game.arrInfos);
    // A level that the game lacks has room for 0 stages, so each of its records is a misfit and
    // its counter goes down to 0.
    const int stageNum = hasMode ? game.arrInfos[record.lv - 1].stageNum : 0;
    if (hasMode && record.stg <= stageNum) continue;
    misfits.push_back(record);
    // With 50 stages, a counter of 60 and records of stages 53 and 54, the first misfit lowers the
    // counter to 50. The second finds it no longer above 50, so the change is logged once.
    if (const int passed = lobby.GetPassStageNum(game.name, mode); passed > stageNum) {
      Log::Warning("@SaveMigrations lowers \"{}\" from {} to {}, with stage {} gone",
                   PassKey(game.name, mode), passed, stageNum, record.Key());
      lobby.SavePassStageNum(game.name, mode, stageNum, true);
    }
  }
  StageModel::inst().DeleteRecords(game.name, misfits);

  // Counters next to a misfit are already lowered, so one still too high has no record to explain
  // it. It is only reported.
  for (const LevelInfo& info : game.arrInfos) {
    if (const int passed = lobby.GetPassStageNum(game.name, info.mode); passed > info.stageNum) {
      Log::Warning("@SaveMigrations \"{}\" counts {} stages won of {}",
                   PassKey(game.name, info.mode), passed, info.stageNum);
    }
  }
}

}  // namespace

void InitPassCounters() {
  // Here the presence of the key counts, whatever its value, unlike in `RunOnce`.
  if (host::Prefs::inst().HasKey(PrefsDef::IS_PASS_STAGE_INIT)) return;
  LobbyUtils::InitAllPassStage();
  host::Prefs::inst().SetInt(PrefsDef::IS_PASS_STAGE_INIT, 1);
}

void RepairUnreadableCounters() {
  LobbyModel& lobby = LobbyModel::inst();
  for (const GameBrief& game : lobby.cfgGame().arrGameBrief) {
    for (const LevelInfo& info : game.arrInfos) {
      const std::string key = PassKey(game.name, info.mode);
      const host::PrefValue* stored = host::Prefs::inst().Find(key);
      if (!stored) continue;
      const std::optional<double> passed = WholeNumberIn(*stored);
      // The range is checked on the double, because casting a number too large for an int would be
      // undefined.
      if (passed && *passed >= 0 && *passed <= LevelInfo::MOST_STAGES) {
        // An integer in range is already in the right form; a real or a text goes on to be
        // rewritten as one.
        if (std::holds_alternative<int>(*stored)) continue;
        Log::Warning("@SaveMigrations \"{}\" holds {}, which is read as the count {}", key,
                     Shown(*stored), *passed);
        // The store keeps the value of another type aside as it replaces it.
        lobby.SavePassStageNum(game.name, info.mode, static_cast<int>(*passed), true);
        continue;
      }
      // So large a count would overflow the sums of experience, so it comes down to the mode.
      if (passed && *passed > LevelInfo::MOST_STAGES) {
        Log::Warning("@SaveMigrations \"{}\" counts {} stages won, and is lowered to {}", key,
                     *passed, info.stageNum);
        // The old value may be an integer like the new one, so it is put aside explicitly, and
        // before the save replaces it.
        host::Prefs::inst().SetAside(key);
        lobby.SavePassStageNum(game.name, info.mode, info.stageNum, true);
        continue;
      }
      // What arrives here is unreadable text, a fraction or a number below zero, such as 12.5 or
      // -1. None of them hints at the true count, so the records decide.
      const int counted = LobbyUtils::CountPassedStages(game.name, info);
      Log::Warning("@SaveMigrations \"{}\" is no count of stages, and is counted anew as {}", key,
                   counted);
      host::Prefs::inst().SetAside(key);
      lobby.SavePassStageNum(game.name, info.mode, counted, true);
    }
  }
}

void RepairTangramRecords() {
  RunOnce(PrefsDef::REPAIRED_RECORD_BUG_1_6_1_7781, [] {
    LobbyModel& lobby = LobbyModel::inst();
    for (const LevelInfo& mode : lobby.GetGameBrief(GameName::TANGRAM).arrInfos) {
      const int passed = lobby.GetPassStageNum(GameName::TANGRAM, mode.mode);
      // With 70 counted in a mode of 60 stages, stages 1 to 60 are updated and the counter then
      // drops to 60. A counter of 0 updates nothing.
      for (int stage = 1; stage <= std::min(passed, mode.stageNum); ++stage) {
        StageModel::inst().UpdateRecord(GameName::TANGRAM, LevelOf(mode.mode), stage, 0);
      }
      // Records beyond the mode would be made only for the next step to delete them and lower
      // the counter, so that is done at once.
      if (passed > mode.stageNum) {
        Log::Warning("@SaveMigrations lowers \"{}\" from {} to {}",
                     PassKey(GameName::TANGRAM, mode.mode), passed, mode.stageNum);
        lobby.SavePassStageNum(GameName::TANGRAM, mode.mode, mode.stageNum, true);
      }
    }
  });
}

void DropMisfitRecords() {
  for (const GameBrief& game : LobbyModel::inst().cfgGame().arrGameBrief) DropMisfitRecordsOf(game);
}

void UnlockGamesForOldPlayer() {
  RunOnce(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK, [] {
    // This leaves only the lambda, so `RunOnce` still sets the mark. A newcomer is therefore not
    // taken for an old player at a later start.
    if (CharModel::inst().isFirstAwake) return;
    LobbyModel& lobby = LobbyModel::inst();
    for (const GameName game : lobby.lstGames) lobby.SaveUnlockState(game, UnlockState::UNLOCK);
  });
}

}  // namespace cabinet::SaveMigrations
