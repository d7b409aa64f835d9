#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/singleton.h"

namespace cabinet {

enum class NotificationId { FreeTips, NewGame };

struct Notification {
  NotificationId id;
  /// When it is due, in UTC seconds.
  std::uint32_t fireUtc = 0;
};

/// The reminder switch and the reminders' times, and what the first lobby after a launch does:
/// offer the unfinished level, or enter the game that a tapped reminder stands for. No host can
/// show a reminder yet.
class NotificationCenter : public Tracked, public Singleton<NotificationCenter> {
 public:
  static constexpr float FREE_TIPS_TRIGER_MIN = 5;
  static constexpr float NEW_GAME_TRIGER_HOUR = 23.5f;
  static constexpr char NET_TYPE_FREE_TIPS_ENTER[] = "free_tips_enter";
  static constexpr char NET_TYPE_NEW_GAME_ENTER[] = "new_game_enter";
  static constexpr char NET_TYPE_NEW_GAME_UNHANDLE[] = "new_game_unhandle";

  /// Reads what is stored, and waits for `PRELOAD_FINISH`.
  void Init();

  /// The player is leaving the app. Gives the reminders that would be due; none when they are off.
  std::vector<Notification> CheckNotification();
  /// Stores the new state, and sends it with `NOTIFICATION_SWITCH`.
  void SwitchNotification();

  void OnNotificationClick(const Notification& notification);
  void OnNotificationMessage() {}

  bool OpenLocalNotification() const { return _openLocalNotification; }
  /// The free tips claimed on the day of `LastGetFreeTipsUtc`.
  int NotiDailyFreeTipsCnt() const { return _notiDailyFreeTipsCnt; }
  std::uint32_t LastGetFreeTipsUtc() const { return _lastGetFreeTipsUtc; }
  std::uint32_t LastNotiNewGameUtc() const { return _lastNotiNewGameUtc; }

  /// The player is owed a free tip. The tip button clears it.
  bool showTips = false;
  /// What the next lobby is to do.
  bool enterLastGame = false, enterNewGame = false;

 private:
  void OnPreloadFinish();
  void CheckEnterLastPlayGame();
  void EnterLastGame();
  void EnterNewGame();
  void ClaimFreeTip();
  void RestartNewGameClock();
  bool CanEnterGameNow() const;

  bool _hasEnterGame = false;
  bool _openLocalNotification = true;
  int _notiDailyFreeTipsCnt = 0;
  std::uint32_t _lastGetFreeTipsUtc = 0, _lastNotiNewGameUtc = 0;
};

}  // namespace cabinet
