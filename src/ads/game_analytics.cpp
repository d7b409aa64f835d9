/*
 * Turns game events into ordered records of named values and hands them to `sink` during the call.
 * Stage events start from `AboutStage`, and the two that close a play add its time and counters
 * through `AddPlay`; the other events build their records in place. Nothing is kept between calls:
 * a record is built from the arguments, and only the network state is read from elsewhere.
 */
#include "ads/game_analytics.h"

#include "platform/base/log.h"
#include "platform/host/device.h"

namespace cabinet {
namespace {

using Record = GameAnalytics::Record;
using Whole = GameAnalytics::Whole;

// A record's variant holds `Whole`, `double` or text but no enum, so enumerators go in as their
// numbers. Renumbering an enum therefore changes the reported data.
Whole Number(auto enumerator) { return static_cast<Whole>(enumerator); }

Record AboutStage(GameName game, Whole level, Whole stage) {
  return {{"game_name", Number(game)}, {"game_level", level}, {"game_stage", stage}};
}

// `time` is `auto` so that a whole time stays `Whole` in the record and a fractional one stays
// `double`.
void AddPlay(Record& record, auto time, Whole tips, Whole resets, Whole undos) {
  record.Set("game_time", time);
  record.Set("game_tip", tips);
  record.Set("reset_count", resets);
  record.Set("undo_count", undos);
}

}  // namespace

void GameAnalytics::SendGameStartEvent(GameName gameName, Whole gameLevel, Whole gameStage) {
  sink(AboutStage(gameName, gameLevel, gameStage));
}

void GameAnalytics::SendGameEndEvent(GameName gameName, Whole gameLevel, Whole gameStage,
                                     Whole gameTime, Whole gameTip, Whole resetCount,
                                     Whole undoCount) {
  Record record = AboutStage(gameName, gameLevel, gameStage);
  AddPlay(record, gameTime, gameTip, resetCount, undoCount);
  record.Set("net_state", Number(host::Device::inst().reachability));
  sink(record);
}

void GameAnalytics::SendGameExistEvent(GameName gameName, Whole gameMode, Whole gameStage,
                                       float gameTime, Whole gameTip, Whole resetCount,
                                       Whole undoCount, Text type) {
  Record record = AboutStage(gameName, gameMode, gameStage);
  AddPlay(record, double{gameTime}, gameTip, resetCount, undoCount);
  record.Set("exist_type", type);
  sink(record);
}

void GameAnalytics::SendGameResetEvent(GameName gameName, Whole gameLevel, Whole gameStage) {
  sink(AboutStage(gameName, gameLevel, gameStage));
}

void GameAnalytics::SendGameUndoEvent(GameName gameName, Whole gameLevel, Whole gameStage) {
  sink(AboutStage(gameName, gameLevel, gameStage));
}

void GameAnalytics::SendGameShareEvent(GameName gameName, Whole gameLevel, Whole gameStage) {
  sink(AboutStage(gameName, gameLevel, gameStage));
}

void GameAnalytics::SendGameUnlock(GameName gameName, UnlockType) {
  sink({{"game", Number(gameName)}});
}

void GameAnalytics::SendObtainGoldEvent(ObtainType obtainType, Whole goldNum, Whole rewardScale) {
  sink({{"obtain_type", Number(obtainType)}, {"gold_num", goldNum}, {"reward_scale", rewardScale}});
}

void GameAnalytics::SendUseGoldEvent(UseGoldType useType, Whole goldNum) {
  sink({{"use_type", Number(useType)}, {"gold_num", goldNum}});
}

void GameAnalytics::SendBuyTipEvent(Whole goldNum, Whole tipCnt) {
  sink({{"gold_num", goldNum}, {"tip_cnt", tipCnt}});
  // A purchase sends two records, each with the full price: 100 gold for 3 tips gives `gold_num`
  // 100 with `tip_cnt` 3, then `gold_num` 100 with the use type. Adding up `gold_num` over both
  // would count the price twice.
  SendUseGoldEvent(UseGoldType::UGT_BUY_TIP, goldNum);
}

void GameAnalytics::SendMissionEvent(Text eventName, Text missionId, int stageId) {
  // The event's name is itself the key. Mission "m1" at stage 4 gives the value "m1_4".
  sink({{eventName, Format("{}_{}", missionId, stageId)}});
}

void GameAnalytics::SendUserCountryCode(Text countryCode) {
  sink({{"country", countryCode.empty() ? "null" : countryCode}});
}

void GameAnalytics::SendFacebookDeepLinkUrl(Text url) { sink({{"source", url}}); }

void GameAnalytics::CollectUIEvent(Text type) {
  sink({{"type", type}});
  Log::Info("CollectUIEvent with type: [{}]", type);
}

void GameAnalytics::CollectRateEvent(Text open, Whole star, Whole gameName) {
  sink({{"open", open}, {"star", star}, {"game_name", gameName}});
  Log::Info("CollectRateEvent with type:{0}, star:{1}, game:{2}", open, star, gameName);
}

void GameAnalytics::CollectNotiEvent(Text type) {
  sink({{"type", type}});
  Log::Info("CollectNotiEvent with type:{}", type);
}

void GameAnalytics::CollectAdData(Text strEvent, Text source, Text unit, Text reason,
                                  double loadSec, Whole game, Whole fcnt, Whole ftotal, Text scene,
                                  Text group) {
  // These two are set even when empty. The values left out below are the defaults of `AdRecord`,
  // so a report with nothing else set gives a record of two entries. Game 0 and a load time of 0
  // are kept, since there -1 stands for none.
  Record record{{"source", source}, {"unit", unit}};
  if (!reason.empty()) record.Set("reason", reason);
  if (loadSec != -1) record.Set("load_sec", loadSec);
  if (game != -1) record.Set("game_name", game);
  if (fcnt != 0) record.Set("fcnt", fcnt);
  if (ftotal != 0) record.Set("ftotal", ftotal);
  if (!scene.empty()) record.Set("scene", scene);
  if (!group.empty()) record.Set("group", group);
  sink(record);
  Log::Info(
      "CollectAdInfo e : [{0}] source : [{1}] unit : [{2}] r : [{3}] loadSec : [{4}] game : [{5}] "
      "fcnt : [{6}] ftotal : [{7}] scene : [{8}] group : [{9}]",
      strEvent, source, unit, reason, loadSec, game, fcnt, ftotal, scene, group);
}

}  // namespace cabinet
