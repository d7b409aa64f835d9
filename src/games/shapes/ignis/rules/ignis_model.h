#pragma once

#include "core/game_state.h"
#include "core/model_base.h"
#include "games/shapes/ignis/rules/ignis_level.h"
#include "platform/base/singleton.h"

namespace cabinet::ignis {

enum class TipState { NONE, CONTROLLER_TIP, BURN_TIP };
enum class IgnisEvent { FIRE_COUNT_UPDATE, GAME_STATE_UPDATE, TIP_STATE_UPDATE };

/// The state of the fire puzzle. Each setter raises its event.
class IgnisModel : public ModelBase, public Singleton<IgnisModel> {
 public:
  /// Starts `levelData`, or starts it again.
  void Init(bool isReset);
  /// Never the colour before.
  void RandomColor();
  /// Keeps the old period when nothing moves or, after logging, when the new one is too long.
  void CalculateCommonPeriod();

  int numberOfFires() const { return _numberOfFires; }
  void SetNumberOfFires(int count);
  GameState gameState() const { return _gameState; }
  void SetGameState(GameState state);
  TipState tipState() const { return _tipState; }
  void SetTipState(TipState state);

  IgnisLevelData levelData;
  /// An index into `LST_COLOR`; −1 before the first level.
  int color = -1;
  /// The seconds after which every moving shape is back in phase.
  float commonPeriodDuration = 100;
  /// −1 while nothing burns.
  float startBurnTime = -1;

 private:
  int _numberOfFires = 0;
  GameState _gameState = GameState::READY;
  TipState _tipState = TipState::NONE;
};

}  // namespace cabinet::ignis
