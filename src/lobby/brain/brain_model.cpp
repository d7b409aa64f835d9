/*
 * Derives the attribute values from the lobby's pass counters and answers what the screens ask
 * about them: a total, the rim of the chart, a percentage and a made-up ranking. InitBrainValue
 * rebuilds the values and AddBrainValue raises a single one; both then recompute the upper limit,
 * but only the second tells the listeners. The ranking leaves the model unchanged but draws from
 * the shared random generator, so two calls can differ.
 */
#include "lobby/brain/brain_model.h"

#include <algorithm>
#include <functional>

#include "i18n/game_text.h"
#include "platform/base/random.h"
#include "progress/lobby_model.h"
#include "progress/npc_model.h"

namespace cabinet {
namespace {

constexpr std::array LIMIT_STEPS{5, 10, 20, 30, 50, 70, 100};
constexpr int LIMIT_STRIDE = 20;

/// About tenth, and one place better for each mode that is fully passed.
int DrawSelfRank(int passedModes, Random& random) {
  // With 4 passed modes this gives 7 or 5, not 6 itself.
  const int rank = 10 - passedModes + (random.Range(0, 2) == 0 ? 1 : -1);
  // From 9 passed modes on, the sum can drop to 0 or below, and a draw from 1 upwards replaces it.
  return rank > 0 ? rank : random.Range(1, 3);
}

/// An even value above or below the player's. For a beginner the ranges are empty, which gives
/// their lower end: never negative, and never on the wrong side of the player.
int DrawRivalValue(int mine, bool isAbove, Random& random) {
  // For 20 the ranges start at 22 and at 10; for 0 they give 2 and 0.
  const int value =
      isAbove ? random.Range(mine + 2, mine + mine / 2 + 2) : random.Range(mine / 2, mine - 2);
  // Rounding down takes off at most 1, so even the lowest draw above, mine + 2, stays above.
  return value - value % 2;
}

}  // namespace

BrainModel::BrainModel() {
  // Gives each type an entry, which RadarShape needs because it looks them up with at().
  for (const BrainType type : arrBrainType) _dicBrainValue[type] = 0;
}

void BrainModel::InitBrainValue(const LobbyModel& lobby) {
  // The loop below only adds, so without this a second call would double the values.
  for (auto& [type, value] : _dicBrainValue) value = 0;
  for (const GameName game : lobby.lstGames) {
    const GameBrief& brief = lobby.GetGameBrief(game);
    for (const LevelInfo& mode : brief.arrInfos) {
      // Whole tens count for each mode separately: 37 passed stages give 3 awards and 6 points,
      // while two modes with 9 each give nothing.
      const int awards = lobby.GetPassStageNum(game, mode.mode) / STAGES_PER_AWARD;
      _dicBrainValue[brief.brainType] += awards * POINTS_PER_AWARD;
    }
  }
  UpdateCurrBrainValueUpperLimit();
}

void BrainModel::AddBrainValue(BrainType type, int value) {
  _dicBrainValue[type] += value;
  // The limit must be current before the event, because the radar chart reads it while handling
  // that event.
  UpdateCurrBrainValueUpperLimit();
  SendEvent(BrainEvent::BRAIN_VALUE_UPDATE);
}

int BrainModel::GetBrainValue(BrainType type) const {
  const auto found = _dicBrainValue.find(type);
  return found == _dicBrainValue.end() ? 0 : found->second;
}

int BrainModel::totalBrainValue() const {
  int total = 0;
  for (const auto& [type, value] : _dicBrainValue) total += value;
  return total;
}

void BrainModel::UpdateCurrBrainValueUpperLimit() {
  int top = 0;
  for (const auto& [type, value] : _dicBrainValue) top = std::max(top, value);
  // Takes the first step that is not below the top value, so 0 gives 5 and 12 gives 20. Past 100
  // it rounds up to a multiple of 20, so 101 gives 120.
  _currBrainValueUpperLimit = top <= LIMIT_STEPS.back()
                                  ? *std::ranges::lower_bound(LIMIT_STEPS, top)
                                  : (top + LIMIT_STRIDE - 1) / LIMIT_STRIDE * LIMIT_STRIDE;
}

void BrainModel::SetCurrSelectFriendIndex(int index) {
  _currSelectFriendIndex = index;
  SendEvent(BrainEvent::SELECT_FRIEND_UPDATE);
}

std::string BrainModel::GetBrainTypeDesc(BrainType type) {
  switch (type) {
    case BrainType::LOGIC: return GameText::BRAIN_2();
    case BrainType::DIGITAL: return GameText::BRAIN_3();
    case BrainType::CREATIVE: return GameText::BRAIN_4();
    case BrainType::ANALYSIS: return GameText::BRAIN_5();
    case BrainType::IMAGINATION: return GameText::BRAIN_6();
  }
  return {};
}

int BrainModel::GetBrainTop(int value) {
  // The pieces meet at their ends: 0 gives 100, 50 gives 50, 100 gives 25, 160 gives 10, and from
  // 250 on it stays at 1.
  if (value <= 50) return 100 - value;
  if (value <= 100) return 50 - (value - 50) / 2;
  if (value <= 160) return 25 - (value - 100) / 4;
  if (value <= 250) return 10 - (value - 160) / 10;
  return 1;
}

std::vector<PlayerBrainData> BrainModel::SimulateBrainRank(const LobbyModel& lobby,
                                                           const NpcModel& npc, GameName game,
                                                           int& selfRank) const {
  Random& random = Instance<Random>();
  selfRank = DrawSelfRank(lobby.FetchPassModeCount(game), random);
  const int mine = GetBrainValue(lobby.GetGameBrief(game).brainType);

  auto names = npc.arrNpcData;
  random.Shuffle(names);
  std::vector<PlayerBrainData> rows;
  for (int i = 0; i < RANK_LENGTH - 1; ++i) {
    // The first selfRank - 1 rivals are drawn above the player and the others not above, so for
    // place 5 indexes 0 to 3 are better.
    rows.push_back({i < std::ssize(names) ? names[i].name() : std::string(),
                    DrawRivalValue(mine, i < selfRank - 1, random)});
  }
  // Sorted before the player is added, so that the player's row stays last, where the rank window
  // expects it.
  std::ranges::sort(rows, std::greater(), &PlayerBrainData::brain);
  rows.push_back({.brain = mine});
  return rows;
}

}  // namespace cabinet
