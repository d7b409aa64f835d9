/*
 * Holds the running state of a level and tells listeners when it changes. Init expects levelData
 * to be filled already: it draws a colour, then goes through the setters. These store the value
 * before they send the event, so a listener that reads the model back gets the new one.
 */
#include "games/shapes/ignis/rules/ignis_model.h"

#include <cmath>
#include <limits>

#include "games/shapes/ignis/rules/ignis_define.h"
#include "games/shapes/ignis/rules/math_tool.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace cabinet::ignis {

void IgnisModel::Init(bool isReset) {
  RandomColor();
  SetNumberOfFires(levelData.numberOfFires);
  SetGameState(GameState::READY);
  if (isReset) {
    CalculateCommonPeriod();
    const bool hasControllers = !levelData.shapeTransformControllers.empty();
    // A restart picks the tip afresh from the level, but leaves NONE as it is.
    if (_tipState != TipState::NONE) {
      SetTipState(hasControllers ? TipState::CONTROLLER_TIP : TipState::BURN_TIP);
    }
  } else {
    SetTipState(TipState::NONE);
  }
  startBurnTime = -1;
}

void IgnisModel::RandomColor() {
  const int drawn = Instance<Random>().Range(0, IgnisDefine::COLOR_COUNT - (color < 0 ? 0 : 1));
  color = drawn == color ? drawn + 1 : drawn;
}

void IgnisModel::CalculateCommonPeriod() {
  // Whole hundredths of a second allow an integer multiple: times of 1.5 and 2 give 150 and 200,
  // then 600, and so a period of 12 seconds. The first number is paired with 1, which leaves it
  // unchanged.
  std::optional<int> hundredths;
  for (const IgnisShapeData& shape : levelData.shapes) {
    if (shape.movementData.movementType == IgnisMovementType::NONE) continue;
    const double own = shape.movementData.time * 100;
    // Casting a double that is too large for an int is undefined, so its size is tested first. NaN
    // fails the test too.
    const bool fits = std::abs(own) <= std::numeric_limits<int>::max();
    hundredths =
        fits ? MathTool::CalculateLCM(hundredths.value_or(1), static_cast<int>(own)) : std::nullopt;
    if (!hundredths) return Log::Error("@IgnisModel the shapes' common period is too long");
  }
  // Twice the common time, since a shape goes there and back.
  if (hundredths) commonPeriodDuration = static_cast<float>(*hundredths) / 100 * 2;
}

void IgnisModel::SetNumberOfFires(int count) {
  _numberOfFires = count;
  SendEvent(IgnisEvent::FIRE_COUNT_UPDATE);
}

void IgnisModel::SetGameState(GameState state) {
  _gameState = state;
  SendEvent(IgnisEvent::GAME_STATE_UPDATE);
}

void IgnisModel::SetTipState(TipState state) {
  _tipState = state;
  SendEvent(IgnisEvent::TIP_STATE_UPDATE);
}

}  // namespace cabinet::ignis
