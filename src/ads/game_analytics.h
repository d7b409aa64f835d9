#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/base/delegate.h"
#include "platform/base/ordered_map.h"
#include "platform/base/singleton.h"
#include "progress/game_types.h"

namespace cabinet {

/// Describes what happens in the game as records of named values. They go to `sink` and nowhere
/// else, and the app sets none. `gameLevel` is a mode's level number.
class GameAnalytics : public Singleton<GameAnalytics> {
 public:
  using Whole = std::int64_t;
  using Text = const std::string&;
  using Record = OrderedMap<std::string, std::variant<Whole, double, std::string>>;

  void SendGameStartEvent(GameName gameName, Whole gameLevel, Whole gameStage);
  void SendGameEndEvent(GameName gameName, Whole gameLevel, Whole gameStage, Whole gameTime,
                        Whole gameTip, Whole resetCount, Whole undoCount);
  /// A level was left unfinished; `type` says how.
  void SendGameExistEvent(GameName gameName, Whole gameMode, Whole gameStage, float gameTime,
                          Whole gameTip, Whole resetCount, Whole undoCount, Text type);
  void SendGameResetEvent(GameName gameName, Whole gameLevel, Whole gameStage);
  void SendGameUndoEvent(GameName gameName, Whole gameLevel, Whole gameStage);
  void SendGameShareEvent(GameName gameName, Whole gameLevel, Whole gameStage);
  void SendGameUnlock(GameName gameName, UnlockType unlockType);

  void SendObtainGoldEvent(ObtainType obtainType, Whole goldNum, Whole rewardScale = 1);
  void SendUseGoldEvent(UseGoldType useType, Whole goldNum);
  void SendBuyTipEvent(Whole goldNum, Whole tipCnt);
  void SendMissionEvent(Text eventName, Text missionId, int stageId);

  void SendUserCountryCode(Text countryCode);
  void SendFacebookDeepLinkUrl(Text url);

  /// These also write a line to the log.
  void CollectUIEvent(Text type);
  void CollectRateEvent(Text open, Whole star, Whole gameName);
  void CollectNotiEvent(Text type);
  /// Left out of the record are empty texts, a `loadSec` or `game` of −1, and counts of 0.
  void CollectAdData(Text strEvent, Text source, Text unit, Text reason, double loadSec, Whole game,
                     Whole fcnt, Whole ftotal, Text scene, Text group);

  /// Moments that have no record.
  void SendLoginEvent() {}
  void SendScorePageEvent() {}
  void CollectGameFinishWindow() {}

  Delegate<void(const Record&)> sink;
};

}  // namespace cabinet
