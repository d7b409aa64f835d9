/*
 * Keeps the reminder switch, the count of claimed tips and two times in the prefs, and leads the
 * player into a game. A tap on a known reminder raises a flag and enters at once if the lobby is
 * up; before the preload is over, the flag waits for `OnPreloadFinish`. That method puts the last
 * game before a new one, and both before the offer to continue. `Init` has to come first, as it
 * loads the stored values and adds the listener.
 */
#include "ui/notification_center.h"

#include <map>
#include <optional>

#include "core/message.h"
#include "core/time_tool.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/host/prefs.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/prefs_def.h"
#include "progress/stage_model.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using host::Prefs;
using TimeTool::GetUtcSecond;

constexpr auto FREE_TIPS_SECONDS =
    static_cast<std::uint32_t>(NotificationCenter::FREE_TIPS_TRIGER_MIN * TimeTool::MINUTE_SECOND);
// With 3600 seconds to the hour, 23.5 hours make 84600 seconds, half an hour less than a day.
constexpr auto NEW_GAME_SECONDS =
    static_cast<std::uint32_t>(NotificationCenter::NEW_GAME_TRIGER_HOUR * TimeTool::HOUR_SECOND);

/// Nothing when the key is absent, or holds no time, which is logged and kept aside.
std::optional<std::uint32_t> StoredTime(std::string_view key) {
  if (!Prefs::inst().HasKey(key)) return std::nullopt;
  const std::string text = Prefs::inst().GetString(key);
  const auto time = ParseNumber<std::uint32_t>(text);
  if (!time) {
    Log::Warning("@NotificationCenter \"{}\" holds \"{}\", which is no time; it is kept aside", key,
                 text);
    Prefs::inst().SetAside(key);
  }
  return time;
}

std::uint32_t StoreNow(std::string_view key) {
  // The clock is read once, so that the stored text and the returned value can't be a second
  // apart.
  const std::uint32_t now = GetUtcSecond();
  Prefs::inst().SetString(key, std::to_string(now));
  return now;
}

int StageCount(GameName game, GameMode mode) {
  // A mode without an entry counts as having no stages, which is what ends the walk in
  // `NextUnfinishedMode`.
  const LevelInfo* info = LobbyModel::inst().FindLevelInfo(mode, game);
  return info ? info->stageNum : 0;
}

/// The mode's first stage that has not been won, or else its last.
int NextStage(GameName game, GameMode mode) {
  // With three stages and the first two won, this stops at 3 without asking whether 3 is won. A
  // mode with no stages still gives 1.
  int stage = 1;
  while (stage < StageCount(game, mode) && StageModel::inst().HasPassed(game, mode, stage)) ++stage;
  return stage;
}

/// The game's first mode that has a stage left to win, or else its last.
GameMode NextUnfinishedMode(GameName game) {
  GameMode mode = GameMode::EASY;
  // `NextStage` gives a won stage only when the whole mode is won, so one test is enough to move
  // on. `MODE15` is checked first so that no mode after it is asked for, and a next mode without
  // stages keeps the current one.
  while (mode != GameMode::MODE15 && StageCount(game, NextMode(mode)) > 0 &&
         StageModel::inst().HasPassed(game, mode, NextStage(game, mode))) {
    mode = NextMode(mode);
  }
  return mode;
}

}  // namespace

void NotificationCenter::Init() {
  _hasEnterGame = showTips = enterLastGame = enterNewGame = false;
  _openLocalNotification = Prefs::inst().GetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, 1) == 1;
  _notiDailyFreeTipsCnt = Prefs::inst().GetCount(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT);
  // A missing claim time becomes 0, a day in 1970, so it never counts as today. A missing new-game
  // time becomes the present, so that the interval is not already over on a first run.
  _lastGetFreeTipsUtc = StoredTime(PrefsDef::LAST_GET_FREE_TIPS_UTC).value_or(0);
  _lastNotiNewGameUtc = StoredTime(PrefsDef::LAST_NOTI_NEW_GAME_UTC).value_or(GetUtcSecond());
  Message::AddListener(MsgType::PRELOAD_FINISH, {this, &NotificationCenter::OnPreloadFinish});
}

std::vector<Notification> NotificationCenter::CheckNotification() {
  if (!_openLocalNotification) return {};
  // The count belongs to the day of the last claim. On a later day it goes back to 0 before it is
  // tested below, so the tip reminder is due again; the stored count stays as it is until the next
  // claim overwrites it.
  if (!TimeTool::IsSameDay(TimeTool::GetDatetimeFromUtcsecond(_lastGetFreeTipsUtc),
                           host::Calendar::inst().Now())) {
    _notiDailyFreeTipsCnt = 0;
  }
  // The new-game interval is measured from this moment, so each departure with reminders on pushes
  // it back.
  RestartNewGameClock();

  std::vector<Notification> due;
  if (_notiDailyFreeTipsCnt <= 0) {
    due.push_back({NotificationId::FreeTips, GetUtcSecond() + FREE_TIPS_SECONDS});
  }
  due.push_back({NotificationId::NewGame, GetUtcSecond() + NEW_GAME_SECONDS});
  return due;
}

void NotificationCenter::SwitchNotification() {
  _openLocalNotification = !_openLocalNotification;
  Prefs::inst().SetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, _openLocalNotification);
  Message::Send(MsgType::NOTIFICATION_SWITCH, _openLocalNotification);
}

void NotificationCenter::OnNotificationClick(const Notification& notification) {
  if (notification.id == NotificationId::FreeTips) {
    ClaimFreeTip();
  } else if (notification.id == NotificationId::NewGame) {
    // The flag goes up before the test, so that a tap during the preload is still there for
    // `OnPreloadFinish`. `EnterNewGame` lowers it again.
    enterNewGame = true;
    if (CanEnterGameNow()) EnterNewGame();
  } else {
    Log::Warning("@NotificationCenter->OnNotificationClick unhandle notificationId: {}",
                 notification.id);
  }
}

void NotificationCenter::ClaimFreeTip() {
  Prefs::inst().SetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT, ++_notiDailyFreeTipsCnt);
  // `enterLastGame` has to be raised before the call below, which clears it; raised afterwards, it
  // would stay up for a game already entered.
  showTips = enterLastGame = true;
  _lastGetFreeTipsUtc = StoreNow(PrefsDef::LAST_GET_FREE_TIPS_UTC);
  if (CanEnterGameNow()) EnterLastGame();
  Message::Send(MsgType::FREE_USE_TIP);
}

void NotificationCenter::OnPreloadFinish() {
  // The exchange gives back the old value, so only the first message gets past here. From then on
  // `CanEnterGameNow` depends on the lobby alone.
  if (std::exchange(_hasEnterGame, true)) return;
  if (enterLastGame) return EnterLastGame();
  if (enterNewGame) return EnterNewGame();
  // The subtraction is unsigned. If the device's clock was set back, say from 150 to 100, the
  // difference wraps to 4294967246, counts as overdue and restarts the interval from the new time.
  if (GetUtcSecond() - _lastNotiNewGameUtc > NEW_GAME_SECONDS) RestartNewGameClock();
  if (!LobbyUtils::CheckShowGameOpen()) CheckEnterLastPlayGame();
}

void NotificationCenter::CheckEnterLastPlayGame() {
  LobbyModel& lobby = LobbyModel::inst();
  if (lobby.IsLastPlayComplete()) return;
  if (lobby.GetLastPlayGame() == GameName::DEF) {
    return Log::Error("@NotificationCenter->CheckEnterLastPlayGame un save last play game.");
  }
  // Marked as complete before the offer is answered, so that turning it down does not bring it up
  // again at the next check.
  lobby.SetLastPlayComplete(true);
  WindowManager::Open(WindowId::LB_CONTINUE_GAME);
}

void NotificationCenter::EnterLastGame() {
  // Cleared first, so that the request does not outlive the early return below.
  enterLastGame = false;
  const LobbyModel& lobby = LobbyModel::inst();
  GameName game = lobby.GetLastPlayGame();
  GameMode mode = lobby.GetLastPlayMode();
  // Without a game on record, the first in the show order is entered in its easy mode.
  if (game == GameName::DEF) {
    if (lobby.arrGameShowOrder.empty()) return;
    game = lobby.arrGameShowOrder.front();
    mode = GameMode::EASY;
  }
  LobbyUtils::JoinGame(NextStage(game, mode), mode, game);
}

void NotificationCenter::EnterNewGame() {
  enterNewGame = false;
  const LobbyModel& lobby = LobbyModel::inst();
  std::map<int, std::vector<GameName>> byPassCount;
  // The map is sorted by pass count, so its first group holds the games with the fewest passes.
  // With counts of 4, 0 and 0, the pick is between the two games at 0.
  for (GameName game : lobby.lstGames) byPassCount[lobby.FetchPassCount(game)].push_back(game);
  if (byPassCount.empty()) return;
  const GameName game = Instance<Random>().Pick(byPassCount.begin()->second);
  const GameMode mode = NextUnfinishedMode(game);
  LobbyUtils::JoinGame(NextStage(game, mode), mode, game);
}

void NotificationCenter::RestartNewGameClock() {
  _lastNotiNewGameUtc = StoreNow(PrefsDef::LAST_NOTI_NEW_GAME_UTC);
}

bool NotificationCenter::CanEnterGameNow() const {
  return _hasEnterGame && LobbyUtils::IsInLobby();
}

}  // namespace cabinet
