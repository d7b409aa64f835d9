#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "progress/game_cfg.h"
#include "progress/game_slt_info.h"

namespace cabinet {
enum class LobbyState;
}

/// The way between the lobby, the mode and stage lists and the games. Wherever a game or a mode
/// defaults to `DEF`, that stands for the selected one.
namespace cabinet::LobbyUtils {

// The catalogue. A value that names nothing is logged, and gives the empty text.

std::string GetGameName(GameName name);
std::string GetModeName(GameMode mode = GameMode::DEF, GameName name = GameName::DEF);
std::string GetGameLevelDataFolderName(GameName gameName);
/// Whether it is another game's companion.
bool IsExtendGame(GameName gameName);
/// Drops the values beyond the last game.
std::vector<GameName> FormateRmtGameOrder(const std::vector<int>& arrOrder);

// Progress.

bool IsCompleteAllLevel(GameName gameName);
/// Whether the stages before it have been won.
bool IsStageAvailable(GameName name, GameMode mode, int num);
/// The next stage of the first unfinished mode; the very last stage when all are won.
GameSltInfo GetFirstNotPassLevel(GameName gameName);
/// Opens the games that the player's level has reached, and queues them to be announced.
void CheckLevelGameUnlock();
/// Announces the oldest game in that queue, if there is one.
bool CheckShowGameOpen();
/// Counts the stages won anew, from the stage records.
void InitAllPassStage();
/// How many stages of the mode have a record.
int CountPassedStages(GameName game, const LevelInfo& mode);
/// The mode is stored for the selected game, so select `name` first.
void SaveLastEnterGame(GameMode mode, GameName name);
/// Also marks that stage as unfinished.
void SaveLastPlayGame(int stageNum, GameMode mode, GameName name);

// Navigation. Only `JoinGame` and `RestartGame` close windows, and only the lobby's.

/// The home page, with whatever reward or announcement is due.
void GoToLobby();
void OpenLobby();
/// Turns the open lobby to that page.
void SwitchLobbyState(LobbyState state);
/// Offers the daily reward, if it is still to be had.
void CheckShowSevenReward();
/// The game's mode list, scrolled to `mode`.
void OpenGameMode(GameName name = GameName::DEF, GameMode mode = GameMode::DEF);
void OpenGameStage(GameMode mode = GameMode::DEF, GameName name = GameName::DEF);
/// Selects the stage and starts it; −1 is the selected one. No lock is looked at. When its
/// game opens no play window, the player stays in the lobby or goes back to the stage list.
void JoinGame(int stageNum = -1, GameMode mode = GameMode::DEF, GameName name = GameName::DEF,
              bool fromVideoClose = false);
/// Starts the stage after the selected one, in the next mode if need be, or else calls
/// `calleeFail`.
void JoinNextStage(const Action& calleeFail = {}, bool fromVideoClose = false);
bool IsInLobby();
/// Whether a play window is open.
bool IsInGame();
void CloseAllWindowInLobby();
/// Starts over from the splash, as a change of language needs.
void RestartGame();
/// Fired by it once the packages are gone, for games that keep widgets in a pool.
Event<>& OnRestart();
/// Loads the scene over the next frames, behind the wait layer.
void LoadScene(std::string_view scene);

/// Opens the level-complete window, and after a mode's last stage the all-pass dialog. `gameLevel`
/// is the mode's level number. `isLevelRewardPaid` says whether the win paid for a level-up, which
/// the window then shows.
void OpenFinishWindow(GameName name, int gameDuration, int gameLevel, int gameStage,
                      bool isFirstFinish, int oldLevel, int oldExp, bool isLevelRewardPaid);

}  // namespace cabinet::LobbyUtils
