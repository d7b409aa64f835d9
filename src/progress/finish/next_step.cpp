/*
 * Works out where a win leads by checks in a fixed order, of which the first that applies decides:
 * an offer of another game, the end of a trial, a finished game, and a following stage that is
 * still closed. If none applies, play goes on. The models are only read here.
 */
#include "progress/finish/next_step.h"

#include "progress/diff_config.h"
#include "progress/lobby_model.h"
#include "progress/stage_model.h"

namespace cabinet {
namespace {

using enum NextStep::Kind;

int Wins(GameName game) { return StageModel::inst().CountRecords(game); }

std::optional<NextStep> FindGameToOffer(const GameSltInfo& won, bool isLastStage) {
  auto& lobby = LobbyModel::inst();
  const GameBrief& brief = lobby.GetGameBrief(won.name);
  // The count must match exactly: with a `recommendNeedLevel` of 10, ten records bring the offer
  // and eleven do not.
  if (DiffConfig::inst().recommendGame && brief.recommendGame != brief.name &&
      Wins(brief.name) == brief.recommendNeedLevel &&
      Wins(brief.recommendGame) < brief.recommendGameLevelMax) {
    return NextStep{RECOMMENDED_GAME, brief.recommendGame};
  }

  if (won.mode != GameMode::HARD || !isLastStage) return std::nullopt;
  if (brief.HasExtendGame() && Wins(brief.extendGame) == 0) {
    return NextStep{EXTEND_GAME, brief.extendGame};
  }
  // The search ends at the game just won, so only unlocked games that stand before it in the
  // lobby's order can be offered.
  for (const GameName game : lobby.arrGameShowOrder) {
    if (game == won.name) break;
    if (Wins(game) == 0 && lobby.GetUnlockState(game) != UnlockState::LOCK) {
      return NextStep{UNTRIED_GAME, game};
    }
  }
  return std::nullopt;
}

bool EndsTrial(const GameSltInfo& won) {
  return won.mode == GameUnlockDefine::GAME_FREE_UNLOCK_MODE &&
         won.num >= GameUnlockDefine::GAME_FREE_UNLOCK_LEVEL_COUNT &&
         LobbyModel::inst().GetUnlockState(won.name) != UnlockState::UNLOCK;
}

}  // namespace

NextStep NextStep::After(const GameSltInfo& won) {
  auto& lobby = LobbyModel::inst();
  const bool isLastStage = won.num >= lobby.GetLevelInfo(won.mode, won.name).stageNum;
  if (const auto offer = FindGameToOffer(won, isLastStage)) return *offer;
  if (!isLastStage && EndsTrial(won)) return {UNLOCK_GAME, won.name};
  if (isLastStage && !lobby.HasNextMode(won.mode, won.name)) return {};

  const GameMode mode = isLastStage ? NextMode(won.mode) : won.mode;
  const int stage = isLastStage ? 1 : won.num + 1;
  // The target is stage 1 of the next mode after a last stage, and otherwise the following number.
  // With 5 stages open, winning stage 5 asks for stage 6, and 6 > 5 gives `UNLOCK_MODE`.
  if (stage > lobby.GetUnlockCount(won.name, mode)) return {UNLOCK_MODE, won.name, mode};
  return {};
}

}  // namespace cabinet
