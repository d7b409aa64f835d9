/*
 * Keeps the player's progress in the preference store: stages won, stages opened, unlocked games
 * and the last choices made. Nothing is cached here, so each getter reads the store again, under a
 * key that may be built from the game and the mode. The catalogue supplies the limits that stored
 * numbers are measured against. Two of the getters, for the unlock count and the unlock state,
 * also write their answer back, so asking can change what is stored.
 */
#include <algorithm>

#include "core/message.h"
#include "platform/base/log.h"
#include "platform/host/prefs.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/prefs_def.h"
#include "progress/remote_save_manager.h"

namespace cabinet {
namespace {

host::Prefs& Store() { return host::Prefs::inst(); }

std::string PassKey(GameName game, GameMode mode) {
  return Format(PrefsDef::PASS_STAGE, game, mode);
}
std::string UnlockCountKey(GameName game, GameMode mode) {
  return Format(PrefsDef::GAME_MODE_UNLOCK, game, mode);
}
std::string UnlockStateKey(GameName game) {
  return Format(PrefsDef::GAME_UNLOCK, static_cast<int>(game));
}

template <class E>
std::optional<E> ReadEnum(std::string_view key) {
  // Tells a key that was never written from a stored 0. Both a missing key and an unknown number
  // end as an empty result, so one `value_or` in the caller covers both.
  if (!Store().HasKey(key)) return std::nullopt;
  const int number = Store().GetInt(key);
  const auto value = EnumFromInt<E>(number);
  if (!value) Log::Warning("@LobbyModel \"{}\" holds the unknown value {}", key, number);
  return value;
}

void WriteEnum(std::string_view key, auto value) { Store().SetInt(key, static_cast<int>(value)); }

}  // namespace

int LobbyModel::GetPassStageNum(GameName game, GameMode mode) const {
  return Store().GetInt(PassKey(game, mode));
}

void LobbyModel::SavePassStageNum(GameName game, GameMode mode, int passStage, bool forceSave) {
  // The count only rises unless the caller forces it: with 7 stored, saving 5 or 7 does nothing
  // and sends no message, while 8 is written and announced.
  if (!forceSave && passStage <= GetPassStageNum(game, mode)) return;
  Store().SetInt(PassKey(game, mode), passStage);
  Message::Send(MsgType::LB_GAME_INFO_UPDATE);
}

void LobbyModel::SavePassStageNum(int passStage) {
  SavePassStageNum(GameSltInfo::inst().name, GameSltInfo::inst().mode, passStage);
}

int LobbyModel::FetchPassCount(GameName name) const {
  int count = 0;
  for (const LevelInfo& info : GetGameBrief(name).arrInfos)
    count += GetPassStageNum(name, info.mode);
  return count;
}

int LobbyModel::FetchPassCount() const {
  int count = 0;
  for (const GameBrief& brief : _cfgGame.arrGameBrief) count += FetchPassCount(brief.name);
  return count;
}

int LobbyModel::FetchPassModeCount(GameName name) const {
  return static_cast<int>(std::ranges::count_if(GetGameBrief(name).arrInfos, [&](const auto& info) {
    // At least, not exactly, so a mode still counts as finished when its stored number is higher
    // than its present stage count. A mode with no stages counts at a stored 0.
    return GetPassStageNum(name, info.mode) >= info.stageNum;
  }));
}

void LobbyModel::ClearAllPassStageNum() {
  for (const GameName game : lstGames) {
    // Goes through the enum's modes instead of the catalogue's, so records of modes that a game no
    // longer lists are deleted too. The games come from `lstGames`, so the display order must have
    // been built before, or nothing is cleared.
    for (const GameMode mode : EnumValues<GameMode>()) Store().DeleteKey(PassKey(game, mode));
  }
}

int LobbyModel::GetUnlockCount(GameName gameName, GameMode gameMode) {
  const LevelInfo& info = GetLevelInfo(gameMode, gameName);
  // A mode without stages returns before anything is written, so no count is stored for it.
  if (info.stageNum == 0) return 0;

  const std::string key = UnlockCountKey(gameName, gameMode);
  const int stored = Store().GetInt(key);
  if (stored > info.stageNum) {
    Log::Warning("@LobbyModel \"{}\" opens {} stages of {}, and is lowered to that", key, stored,
                 info.stageNum);
  }
  // There is no partly paid state: a mode that costs no coins, or whose stored count exceeds the
  // free allowance, is open as a whole. With 20 stages, 5 of them free and 6 stored, the answer is
  // 20.
  const bool isFullyOpen = info.unlockCoin == 0 || stored > info.freeUnlock;
  const int count = isFullyOpen ? info.stageNum : stored;
  // A fully open mode is written again on each call, which brings the stored count up to date when
  // the catalogue gains stages.
  if (isFullyOpen || !Store().HasKey(key)) SaveUnlockCount(gameName, gameMode, count);
  return count;
}

void LobbyModel::SaveUnlockCount(GameName gameName, GameMode gameMode, int unlockCount,
                                 bool saveToRemote) {
  Store().SetInt(UnlockCountKey(gameName, gameMode), unlockCount);
  if (saveToRemote) {
    RemoteSaveManager::inst().SaveGameModeUnlockCount(gameName, gameMode, unlockCount);
  }
}

// The first answer is stored and wins from then on. A game first asked about at level 3, with an
// unlock level of 5 and a coin price, is stored as locked and stays so at level 5 until
// `SaveUnlockState` is called, as `CheckLevelGameUnlock` does.
UnlockState LobbyModel::GetUnlockState(GameName gameName) {
  if (gameName == GameName::DEF) return UnlockState::UNLOCK;
  if (const auto stored = ReadEnum<UnlockState>(UnlockStateKey(gameName))) return *stored;

  const GameBrief& brief = GetGameBrief(gameName);
  // An answer that the catalogue has no part in must not stick.
  if (brief.name != gameName) return UnlockState::LOCK;
  const bool isOpen = CharModel::inst().level() >= brief.unlockLevel || brief.unlockCoin == 0;
  const UnlockState state = isOpen ? UnlockState::UNLOCK : UnlockState::LOCK;
  SaveUnlockState(gameName, state);
  return state;
}

void LobbyModel::SaveUnlockState(GameName gameName, UnlockState unlockState) {
  WriteEnum(UnlockStateKey(gameName), unlockState);
}

GameMode LobbyModel::GetLastMode(GameName name) const {
  return ReadEnum<GameMode>(Format(PrefsDef::LAST_MODE, name)).value_or(GameMode::EASY);
}
void LobbyModel::SaveLastMode(GameMode mode, GameName name) {
  WriteEnum(Format(PrefsDef::LAST_MODE, GameSltInfo::Resolve(name)), mode);
}

GameName LobbyModel::GetLastGame() const {
  return ReadEnum<GameName>(PrefsDef::LAST_GAME).value_or(GameName::DEF);
}
void LobbyModel::SaveLastGame(GameName name) {
  WriteEnum(PrefsDef::LAST_GAME, GameSltInfo::Resolve(name));
}

GameName LobbyModel::GetLastPlayGame() const {
  return ReadEnum<GameName>(PrefsDef::LAST_PLAY_GAME).value_or(GameName::DEF);
}
void LobbyModel::SaveLastPlayGame(GameName name) {
  WriteEnum(PrefsDef::LAST_PLAY_GAME, GameSltInfo::Resolve(name));
}

GameMode LobbyModel::GetLastPlayMode() const {
  return ReadEnum<GameMode>(PrefsDef::LAST_PLAY_MODE).value_or(GameMode::DEF);
}
void LobbyModel::SaveLastPlayMode(GameMode mode) {
  WriteEnum(PrefsDef::LAST_PLAY_MODE, GameSltInfo::Resolve(mode));
}

int LobbyModel::GetLastPlayStage() const { return Store().GetInt(PrefsDef::LAST_PLAY_STAGE, 1); }
void LobbyModel::SaveLastPlayStage(int stage) { Store().SetInt(PrefsDef::LAST_PLAY_STAGE, stage); }

std::optional<GameSltInfo> LobbyModel::FindLastPlay() const {
  const GameSltInfo stage{GetLastPlayGame(), GetLastPlayMode(), GetLastPlayStage()};
  // The three values are stored separately and may be older than the catalogue, so they are
  // checked together before use.
  if (HasStage(stage)) return stage;
  // `DEF` means that no usable game was stored, as before the first play, which is no reason for a
  // warning.
  if (stage.name != GameName::DEF) {
    Log::Warning("@LobbyModel the last stage played, {} {}, is gone", stage.name, stage.Key());
  }
  return std::nullopt;
}

bool LobbyModel::IsLastPlayComplete() const {
  // A missing key reads as complete, so a player who has never started a stage has none left
  // unfinished.
  return Store().GetInt(PrefsDef::LAST_PLAY_COMPLETE, 1) == 1;
}
void LobbyModel::SetLastPlayComplete(bool value) {
  Store().SetInt(PrefsDef::LAST_PLAY_COMPLETE, value);
}

}  // namespace cabinet
