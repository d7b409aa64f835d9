/*
 * Moves the player between the lobby, the mode and stage lists and the games. The shared
 * `GameSltInfo` holds the current choice: a route first writes its game and mode there, and later
 * steps read them back or let `DEF` stand for them. List pages need the lobby scene, which is
 * loaded first when another one is active. Starting a game stores the stage as last played, asks
 * `GameManager` to change the game, and then checks for an open play window to learn whether that
 * worked.
 */
#include <algorithm>
#include <array>

#include "ads/ad_trap.h"
#include "core/core.h"
#include "core/global_data.h"
#include "core/message.h"
#include "lobby/reward/seven_reward_tool.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/engine/scenes.h"
#include "platform/toolkit/root.h"
#include "progress/game_manager.h"
#include "progress/game_play_monitor.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/play/game_window.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::LobbyUtils {
namespace {

constexpr float ALL_PASS_DELAY = 1;
// Serves both as the test for being in the lobby and as the list of windows to close on leaving
// it, so a window added here changes both.
constexpr std::array lstInLobbyWindowIds{WindowId::LOBBY, WindowId::LB_GAME_MODE,
                                         WindowId::LB_GAME_STAGE, WindowId::PURCHASE,
                                         WindowId::SETTING};

// A type of its own lets `Instance` keep this event apart from others that are plain `Event<>`.
struct RestartEvent : Event<> {};

bool IsLobbySceneActive() { return engine::Scenes::inst().ActiveName() == SceneDef::LOBBY; }

void EnterLobbyScene() {
  GamePlayMonitor::LeaveStage();
  if (!IsLobbySceneActive()) engine::Scenes::inst().Load(SceneDef::LOBBY);
}

// `DEF` leaves a field as it is. The stage number is not touched, so it carries over from the
// previous selection unless the caller sets it.
void Select(GameMode mode, GameName name) {
  GameSltInfo::inst().mode = GameSltInfo::Resolve(mode);
  GameSltInfo::inst().name = GameSltInfo::Resolve(name);
}

void LeaveUnplayableStage() {
  // `JoinGame` has not yet closed the lobby's windows at this point, so a player who came from one
  // of them simply stays there.
  if (IsInLobby()) return;
  WindowManager::CloseAllWindow();
  // A game outside `lstGames` is sent to the lobby instead of to a stage list.
  const bool hasStageList =
      std::ranges::count(LobbyModel::inst().lstGames, GameSltInfo::inst().name);
  hasStageList ? OpenGameStage() : GoToLobby();
}

// The name is taken by value because the routine runs on over later frames, when a view passed by
// the caller could have expired.
engine::Routine LoadSceneOverFrames(std::string scene) {
  const auto load = engine::Scenes::inst().LoadAsync(scene);
  if (!load) {
    // Without a load to wait for, the wait layer raised by `LoadScene` has to be taken down here,
    // or it would stay up.
    tk::Root::inst().CloseModalWait();
    co_return;
  }
  // The new scene is held back until loading is ready, so progress can be reported frame by frame;
  // 0.45 is sent as 45.
  load->allowActivation = false;
  while (load->progress < engine::SceneLoad::READY) {
    Message::Send(MsgType::LB_SCENE_PROGRESS, static_cast<int>(load->progress * 100));
    co_await engine::NextFrame();
  }
  load->allowActivation = true;
  Message::Send(MsgType::LB_SCENE_COMPLETE);
}

}  // namespace

void GoToLobby() {
  GamePlayMonitor::LeaveStage();
  RouletteModel::inst().notWatchAdCount = 0;
  Message::Send(MsgType::SHOW_GAME_THEME_EFFECT);
  // From another scene, only the load is started; the lobby window, reward and announcement below
  // are left out of this call.
  if (!IsLobbySceneActive()) return LoadScene(SceneDef::LOBBY);

  Message::Send(MsgType::BACK_HOME_PAGE);
  OpenLobby();
  CheckShowSevenReward();
  CheckShowGameOpen();
}

void OpenLobby() { WindowManager::Open(WindowId::LOBBY); }

void SwitchLobbyState(LobbyState state) { Message::Send(MsgType::LB_CHANGE_STATE, state); }

void CheckShowSevenReward() {
  if (SevenRewardTool::inst().IsGetReward()) WindowManager::Open(WindowId::LB_SEVENT_REWARD);
}

void OpenGameMode(GameName name, GameMode mode) {
  // Only the game is selected. The `mode` argument goes to the window and into the store, while
  // the selected mode stays as it was.
  Select(GameMode::DEF, name);
  EnterLobbyScene();
  WindowManager::Open(WindowId::LB_GAME_MODE, mode);
  SaveLastEnterGame(mode, GameSltInfo::inst().name);
  Message::Send(MsgType::HIDE_GAME_THEME_EFFECT);
}

void OpenGameStage(GameMode mode, GameName name) {
  Select(mode, name);
  EnterLobbyScene();
  Message::Send(MsgType::LB_STOP_GAME_FADE);
  WindowManager::Open(WindowId::LB_GAME_STAGE);
  CheckShowSevenReward();
}

void JoinGame(int stageNum, GameMode mode, GameName name, bool fromVideoClose) {
  GamePlayMonitor::LeaveStage();
  Select(mode, name);
  if (stageNum != -1) GameSltInfo::inst().num = stageNum;
  // Copied after the selection is complete, so the values saved and started below are already
  // resolved and stay the same if the shared selection changes meanwhile.
  const GameSltInfo stage = GameSltInfo::inst();

  RouletteModel::inst().SetTryCount(0);
  SaveLastPlayGame(stage.num, stage.mode, stage.name);
  SaveLastEnterGame(stage.mode, stage.name);
  GameManager::inst().ChangeGame(stage.name, fromVideoClose);
  // The lobby's windows are closed only once a play window is open, which leaves the player
  // somewhere to stay if the game did not start.
  if (!IsInGame()) return LeaveUnplayableStage();
  CloseAllWindowInLobby();
  Message::Send(MsgType::HIDE_GAME_THEME_EFFECT);
}

void JoinNextStage(const Action& calleeFail, bool fromVideoClose) {
  const GameSltInfo stage = GameSltInfo::inst();
  // In a mode of 20 stages, 19 leads to 20, and 20 leads to stage 1 of the next mode, or to
  // `calleeFail` if there is none.
  if (stage.num < LobbyModel::inst().GetLevelInfo().stageNum) {
    JoinGame(stage.num + 1, GameMode::DEF, GameName::DEF, fromVideoClose);
  } else if (LobbyModel::inst().HasNextMode(stage.mode)) {
    JoinGame(1, NextMode(stage.mode));
  } else {
    calleeFail();
  }
}

bool IsInLobby() { return std::ranges::any_of(lstInLobbyWindowIds, WindowManager::IsOpened); }

bool IsInGame() {
  return std::ranges::any_of(tk::Root::inst().Windows(), [](const tk::Window* window) {
    // Recognises a play window by its base class, so a new game needs no entry here as long as its
    // window derives from `GameWindow`.
    return dynamic_cast<const GameWindow*>(window) != nullptr;
  });
}

void CloseAllWindowInLobby() {
  for (const WindowId id : lstInLobbyWindowIds) WindowManager::Close(id);
}

void RestartGame() {
  GamePlayMonitor::LeaveStage();
  CloseAllWindowInLobby();
  UITool::RemoveAllPackage();
  // Listeners run after the packages are removed but before the preload scene starts to load.
  OnRestart()();
  LoadScene(SceneDef::PRELOAD);
}

Event<>& OnRestart() { return Instance<RestartEvent>(); }

void LoadScene(std::string_view scene) {
  tk::Root::inst().ShowModalWait();
  Core::inst().StartRoutine(LoadSceneOverFrames(std::string(scene)));
}

void OpenFinishWindow(GameName name, int gameDuration, int gameLevel, int gameStage,
                      bool isFirstFinish, int oldLevel, int oldExp, bool isLevelRewardPaid) {
  const int stageNum = LobbyModel::inst().GetLevelInfo(ModeOfLevel(gameLevel), name).stageNum;
  if (isFirstFinish) Ad::AdTrap::inst().CountTrapTick(Ad::AD_TRAP_TYPE::FIRST_PASS_FINISH);
  WindowManager::Open(WindowId::FINISH, name, gameDuration, gameLevel, gameStage, oldLevel, oldExp,
                      isLevelRewardPaid);
  // Only the first win of the last stage counts, so replaying it does not bring the dialog up
  // again.
  if (isFirstFinish && gameStage >= stageNum) {
    GamePlayMonitor::AfterDelay(ALL_PASS_DELAY,
                                [] { WindowManager::Open(WindowId::LB_GAME_MODE_ALL_PASS); });
  }
}

}  // namespace cabinet::LobbyUtils
