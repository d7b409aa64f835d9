#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/model_base.h"
#include "platform/base/singleton.h"
#include "progress/game_types.h"

namespace cabinet {

class LobbyModel;
struct NpcModel;

enum class BrainEvent { BRAIN_VALUE_UPDATE, SELECT_FRIEND_UPDATE };

/// One row of a rank list.
struct PlayerBrainData {
  /// Empty for the player, and for a rival when the names have run out.
  std::string name;
  int brain = 0;
};

using BrainValues = std::map<BrainType, int>;

/// The five attributes that play trains. They follow from the pass counters, and are not stored.
class BrainModel : public ModelBase, public Singleton<BrainModel> {
 public:
  static constexpr std::array arrBrainType{BrainType::LOGIC, BrainType::DIGITAL,
                                           BrainType::CREATIVE, BrainType::ANALYSIS,
                                           BrainType::IMAGINATION};
  /// Every tenth stage of a mode is worth two points.
  static constexpr int STAGES_PER_AWARD = 10, POINTS_PER_AWARD = 2;
  static constexpr int RANK_LENGTH = 15;

  BrainModel();

  /// Rebuilds every value from the pass counters. Raises no event.
  void InitBrainValue(const LobbyModel& lobby);
  /// Raises `BRAIN_VALUE_UPDATE`.
  void AddBrainValue(BrainType type, int value);

  int GetBrainValue(BrainType type) const;
  const BrainValues& dicBrainValue() const { return _dicBrainValue; }
  int totalBrainValue() const;
  /// The value at the rim of the radar chart: a round number that no attribute exceeds.
  int currBrainValueUpperLimit() const { return _currBrainValueUpperLimit; }

  /// The row chosen in the friends' rank list. Setting it raises `SELECT_FRIEND_UPDATE`.
  int currSelectFriendIndex() const { return _currSelectFriendIndex; }
  void SetCurrSelectFriendIndex(int index);

  /// The attribute's name in the current language.
  static std::string GetBrainTypeDesc(BrainType type);
  /// The "top N %" of players that the value is said to be among.
  static int GetBrainTop(int value);

  /// Made-up rivals in the game's attribute, best first, and then the player, whose true place
  /// among them is put into `selfRank`, from 1.
  std::vector<PlayerBrainData> SimulateBrainRank(const LobbyModel& lobby, const NpcModel& npc,
                                                 GameName game, int& selfRank) const;

 private:
  void UpdateCurrBrainValueUpperLimit();

  BrainValues _dicBrainValue;
  int _currBrainValueUpperLimit = 0;
  int _currSelectFriendIndex = 0;
};

}  // namespace cabinet
