/*
 * Times the play of the selected level, counts its tips, undos and resets, and turns a win into
 * records, progress and the finish window. `GameStart` replaces the shared `Play`, the `...Once`
 * functions add to it, and `CompleteGame` reports it, has `RecordWin` store the result, pays for a
 * level-up and schedules the window. Delayed steps hang on a shared `Visit`, so `LeaveStage`
 * cancels them by destroying it.
 */
#include "progress/game_play_monitor.h"

#include <memory>

#include "ads/game_analytics.h"
#include "core/sound_tool.h"
#include "core/time_manager.h"
#include "lobby/brain/brain_model.h"
#include "lobby/mission/mission_manager.h"
#include "lobby/reward/coin_reward.h"
#include "platform/host/clock.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/stage_model.h"
#include "ui/window_manager.h"

namespace cabinet::GamePlayMonitor {
namespace {

constexpr float BRAIN_EFFECT_DELAY = 1, BRAIN_EFFECT_SECONDS = 2.5f;

struct Play {
  int Seconds() const { return static_cast<int>(host::Clock::inst().Time() - beginSec); }

  double beginSec = 0;
  int tipCnt = 0, resetCnt = 0, undoCnt = 0;
};

/// One stay in a stage. It owns the delayed actions, which so end with it.
struct Visit : Tracked {};

// Made on first use, so the first delayed action after `LeaveStage` starts a new visit.
Visit& CurrentVisit() {
  auto& visit = Instance<std::unique_ptr<Visit>>();
  if (!visit) visit = std::make_unique<Visit>();
  return *visit;
}

// Pays the reward listed for the level that was left: going from 4 to 5 pays the coins of level 4.
// A repeated win adds no experience in `RecordWin`, so it leaves the level alone and pays nothing
// here.
void PayLevelUp(const Win& win) {
  const CharModel& player = CharModel::inst();
  if (player.level() == win.oldLevel) return;
  PayCoins(player.GetLevelData(win.oldLevel).rewardCoin, ObtainType::OT_LEVEL_UP);
}

void TrainBrain(BrainType type) {
  BrainModel::inst().AddBrainValue(type, BrainModel::POINTS_PER_AWARD);
  AfterDelay(BRAIN_EFFECT_DELAY,
             {UNOWNED, [type] { WindowManager::Open(WindowId::BRAIN_ADD_EFFECT, type); }});
}

void CountMissions(const GameSltInfo& stage, bool usedTips) {
  using enum MissionCheckType;
  const auto count = [&](MissionCheckType type) {
    MissionManager::inst().AddCheckCount(type, 1, stage.name, stage.Key());
  };
  if (!usedTips) count(COMPLETE_LEVEL_UNUSE_TIP);
  count(COMPLETE_GAME_ANY_LEVEL);
  if (LobbyUtils::IsCompleteAllLevel(stage.name)) count(COMPLETE_GAME_ALL_LEVEL);
  count(COMPLETE_GAME_SPECIFIED_LEVEL);
}

}  // namespace

void GameStart() {
  Instance<Play>() = {.beginSec = host::Clock::inst().Time()};
  const GameSltInfo& stage = GameSltInfo::inst();
  GameAnalytics::inst().SendGameStartEvent(stage.name, stage.Level(), stage.num);
}

void UseTipOnce() { ++Instance<Play>().tipCnt; }
void UndoOnce() { ++Instance<Play>().undoCnt; }
void ResetOnce() { ++Instance<Play>().resetCnt; }

Win RecordWin(int passSecond, bool usedTips) {
  auto& player = CharModel::inst();
  auto& lobby = LobbyModel::inst();
  const GameSltInfo stage = GameSltInfo::inst();
  // Read before `UpdateRecord` and `AddExp` below change the records and the player, or a first
  // win would look like a repeat and a level-up would go unnoticed.
  Win win{.stage = stage,
          .isFirstFinish = !StageModel::inst().HasPassed(stage.name, stage.mode, stage.num),
          .oldLevel = player.level(),
          .oldExp = player.exp()};
  StageModel::inst().UpdateRecord(stage.name, stage.Level(), stage.num, passSecond);
  if (!win.isFirstFinish) return win;

  const GameBrief brief = lobby.GetGameBrief(stage.name);
  // Each first win adds one: with 7 stages won, this saves 8. Repeats have returned above, so no
  // stage counts twice.
  lobby.SavePassStageNum(lobby.GetPassStageNum(stage.name, stage.mode) + 1);
  if (stage.num % BrainModel::STAGES_PER_AWARD == 0) {
    TrainBrain(brief.brainType);
    win.extraDelay = BRAIN_EFFECT_SECONDS;
  }
  CountMissions(stage, usedTips);
  player.AddExp(brief.expPerLevel);
  return win;
}

void CompleteGame(float delay) {
  // Copies, because the delayed `finish` outlives this call, and the shared `Play` and selection
  // may be overwritten by then.
  const Play play = Instance<Play>();
  const GameSltInfo stage = GameSltInfo::inst();
  GameAnalytics::inst().SendGameEndEvent(stage.name, stage.Level(), stage.num, play.Seconds(),
                                         play.tipCnt, play.resetCnt, play.undoCnt);
  const Win win = RecordWin(0, play.tipCnt > 0);
  PayLevelUp(win);

  const auto finish = [play, win] {
    LobbyUtils::OpenFinishWindow(win.stage.name, play.Seconds(), win.stage.Level(), win.stage.num,
                                 win.isFirstFinish, win.oldLevel, win.oldExp, true);
    SoundTool::inst().PlaySoundEffect("Sound/finish");
  };
  // If the game asks for 1 second and the win trained the brain, the window opens after 1 + 2.5 =
  // 3.5 seconds; otherwise after 1.
  AfterDelay(delay + win.extraDelay, {UNOWNED, finish});
}

void AfterDelay(float seconds, Action action) {
  // The visit is the owner here, which lets even an `UNOWNED` action be dropped on leaving.
  TimeManager::Add(seconds, {&CurrentVisit(), [action] { action(); }}, false);
}

void LeaveStage() { Instance<std::unique_ptr<Visit>>().reset(); }

}  // namespace cabinet::GamePlayMonitor
