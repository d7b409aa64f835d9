#pragma once

#include <string_view>
#include <vector>

#include "core/model_base.h"
#include "platform/base/singleton.h"
#include "progress/game_cfg.h"
#include "progress/game_slt_info.h"

namespace cabinet {

enum class LobbyEvent { GAME_ORDER_CHANGE };

namespace GameUnlockDefine {

/// What a game offers while it is only on trial.
inline constexpr GameMode GAME_FREE_UNLOCK_MODE = GameMode::EASY;
inline constexpr int GAME_FREE_UNLOCK_LEVEL_COUNT = 5;

}  // namespace GameUnlockDefine

/// The catalogue, and the player's way through it, which lives in the preference store.
///
/// The catalogue is read again whenever the lobby scene loads: copy an entry to keep it.
class LobbyModel : public ModelBase, public Singleton<LobbyModel> {
 public:
  /// Reads "cfg/GameCfg" and works out the lobby's order.
  void Init4Dev();
  /// A text that is no catalogue is logged, and changes nothing.
  void InitGameCfg(std::string_view strJson);
  /// Takes the order of the device's language, and raises `GAME_ORDER_CHANGE`.
  void UpdateGameShowOrder();

  const GameCfg& cfgGame() const { return _cfgGame; }

  /// A game or mode that the catalogue lacks is logged, and gives an empty entry.
  const GameBrief& GetGameBrief(GameName name) const;
  const LevelInfo& GetLevelInfo(GameMode mode = GameMode::DEF, GameName name = GameName::DEF) const;
  /// The same look-ups, giving null and logging nothing.
  const GameBrief* FindGameBrief(GameName name) const;
  const LevelInfo* FindLevelInfo(GameMode mode, GameName name) const;
  bool HasNextMode(GameMode mode, GameName name = GameName::DEF) const;
  bool HasStage(const GameSltInfo& stage) const;

  /// How many stages of the mode have been won.
  int GetPassStageNum(GameName game, GameMode mode) const;
  /// Stores only a greater count, unless forced. A write sends `LB_GAME_INFO_UPDATE`.
  void SavePassStageNum(GameName game, GameMode mode, int passStage, bool forceSave = false);
  /// The same for the selected game and mode.
  void SavePassStageNum(int passStage);
  /// The stages won in one game, and in all.
  int FetchPassCount(GameName name) const;
  int FetchPassCount() const;
  /// How many of the game's modes are won to their end.
  int FetchPassModeCount(GameName name) const;
  void ClearAllPassStageNum();

  /// How many stages of the mode may be entered: none, the free ones or all. Stores what it works
  /// out.
  int GetUnlockCount(GameName gameName, GameMode gameMode);
  void SaveUnlockCount(GameName gameName, GameMode gameMode, int unlockCount,
                       bool saveToRemote = true);
  /// The first answer is stored, and holds until it is saved over.
  UnlockState GetUnlockState(GameName gameName);
  void SaveUnlockState(GameName gameName, UnlockState unlockState);

  /// What was last opened from the lobby. A stored value that names nothing reads as the default.
  GameMode GetLastMode(GameName name) const;
  void SaveLastMode(GameMode mode, GameName name = GameName::DEF);
  GameName GetLastGame() const;
  void SaveLastGame(GameName name = GameName::DEF);

  /// The stage that was last joined, and whether it was finished.
  GameName GetLastPlayGame() const;
  void SaveLastPlayGame(GameName name = GameName::DEF);
  GameMode GetLastPlayMode() const;
  void SaveLastPlayMode(GameMode mode = GameMode::DEF);
  int GetLastPlayStage() const;
  void SaveLastPlayStage(int stage);
  /// Those three together. Nothing when there is none or, after logging, it has left the catalogue.
  std::optional<GameSltInfo> FindLastPlay() const;
  bool IsLastPlayComplete() const;
  void SetLastPlayComplete(bool value);

  /// The lobby's cards, in order.
  std::vector<GameName> arrGameShowOrder;
  /// The same, each followed by its companion: every game that can be played.
  std::vector<GameName> lstGames;

  /// A mode that was bought, and whose unlocking the mode list has yet to show.
  GameName waitingToPlayUnlockGame = GameName::DEF;
  GameMode waitingToPlayUnlockMode = GameMode::DEF;

 private:
  void FormatGameCfg();

  GameCfg _cfgGame;
};

}  // namespace cabinet
