/*
 * Runs the launch steps in a fixed order, then turns host events into calls and messages for the
 * rest of the app. The first creation sets up the screen, paths, window and game tables, models
 * and assets, and the start step that follows hands over to ThirdInit. From then on key presses,
 * pauses and the quit are passed on from here, mostly through Message and NotificationCenter.
 */
#include "app/game_init.h"

#include "ads/ad_labor.h"
#include "ads/third_init.h"
#include "app/game_table.h"
#include "app/window_table.h"
#include "core/animation_controller.h"
#include "core/game_assets.h"
#include "core/game_path.h"
#include "core/global_assets.h"
#include "core/global_data.h"
#include "core/message.h"
#include "core/time_tool.h"
#include "core/util/particle_system_tool.h"
#include "lobby/reward/promised_coins.h"
#include "platform/host/input.h"
#include "platform/host/prefs.h"
#include "platform/host/screen.h"
#include "progress/char_model.h"
#include "progress/daily_data_model.h"
#include "progress/diff_config.h"
#include "progress/game_play_monitor.h"
#include "progress/npc_model.h"
#include "progress/prefs_def.h"
#include "ui/notification_center.h"
#include "ui/ui_panel.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

void MarkFirstLaunch() {
  host::Prefs& prefs = host::Prefs::inst();
  // The key's presence is the whole test: the first run writes it below, so later launches return
  // here and leave isFirstAwake alone.
  if (prefs.HasKey(PrefsDef::FIRST_AWAKE_TIME)) return;
  CharModel::inst().isFirstAwake = true;
  prefs.SetString(PrefsDef::FIRST_AWAKE_TIME, std::to_string(TimeTool::GetUtcSecond()));
}

/// The components of ours that object templates may hold.
void RegisterTemplateComponents() {
  engine::RegisterComponent<AnimationController>("AnimationController");
  engine::RegisterComponent<UIPanel>("UIPanel");
  engine::RegisterComponent<ParticleAutoDestory>("ParticleAutoDestory");
  engine::RegisterComponent<ParticleAutoHide>("ParticleAutoHide");
}

}  // namespace

void GameInit::OnFirstCreate() {
  host::Screen::inst().targetFrameRate = GlobalData::FRAME_RATE;
  host::Screen::inst().keepAwake = true;
  GamePath::Init(false);
  WinTool::RegisteWindows();
  RegisterGames();
  GameAssets::inst().Init();
  DailyDataModel::inst().Init();
  // Runs before InitBetaUser, so isFirstAwake is already settled on the CharModel when that is
  // called.
  MarkFirstLaunch();
  CharModel::inst().InitBetaUser();
  PromisedCoins::PayLeftovers();
  DiffConfig::Init();
  NpcModel::inst().Init();
  RegisterTemplateComponents();
  GlobalAssets::Load();
}

void GameInit::OnStart() { ThirdInit::inst().Init(); }

void GameInit::OnUpdate(float) {
  const auto& input = host::Input::inst();
  if (input.GetKeyDown(host::Key::KEYPAD_MINUS)) WindowManager::Open(WindowId::GM_CONSOLE);
  if (input.GetKeyDown(host::Key::ESCAPE)) Message::Send(MsgType::BACK_MENU_CLICK);
}

// The message goes out in both directions and carries the flag. Going to the background then stops
// after the notification check; ThirdInit and the ad belong to coming back only.
void GameInit::OnPause(bool paused) {
  Message::Send(MsgType::APPLICATION_PAUSE, paused);
  if (paused) {
    NotificationCenter::inst().CheckNotification();
    return;
  }
  ThirdInit::inst().OnActive();
  if (DiffConfig::inst().showAwakeInsert) AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_AWAKE, true);
}

void GameInit::OnQuit() {
  NotificationCenter::inst().CheckNotification();
  // The stage is left while the windows are still open, since CloseAllWindow comes last.
  GamePlayMonitor::LeaveStage();
  // Left to the teardown, a window's widgets would go before it, and its last steps may need them.
  WindowManager::CloseAllWindow();
}

}  // namespace cabinet
