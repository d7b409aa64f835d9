#pragma once

namespace cabinet {

enum class Ease {
  LINEAR,
  SINE_IN,
  SINE_OUT,
  SINE_IN_OUT,
  QUAD_IN,
  QUAD_OUT,
  QUAD_IN_OUT,
  CUBIC_IN,
  CUBIC_OUT,
  CUBIC_IN_OUT,
  QUART_IN,
  QUART_OUT,
  QUART_IN_OUT,
  EXPO_IN,
  EXPO_OUT,
  EXPO_IN_OUT,
  BACK_IN,
  BACK_OUT,
  BACK_IN_OUT,
  ELASTIC_IN,
  ELASTIC_OUT,
  ELASTIC_IN_OUT,
  BOUNCE_IN,
  BOUNCE_OUT,
  BOUNCE_IN_OUT,
};

/// How far a motion has come after the share `t` of its time: exactly 0 up to 0 and exactly 1 from
/// 1 on. The back and elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace cabinet
