#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace cabinet {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * PI / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Elastic(float t) { return Expo(t) * std::cos((t - 1) * 2 * PI / 0.3f); }

float Back(float t) {
  constexpr float TEN_PERCENT_OVERSHOOT = 1.70158f;
  return t * t * (t + TEN_PERCENT_OVERSHOOT * (t - 1));
}

float Bounce(float t) {
  // Seen from the end: one fall, then three hops, each half as long as the one before.
  const float time = (1 - t) * 2.75f;
  const auto hop = [&](float middle, float half) { return Quad(half) - Quad(time - middle); };
  if (time < 1) return hop(0, 1);
  if (time < 2) return hop(1.5f, 0.5f);
  return time < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::LINEAR) return t;

  // The enumerators come in threes (in, out, in and out), one three for each curve.
  static constexpr float (*CURVES[])(float) = {Sine, Quad, Cubic,   Quart,
                                               Expo, Back, Elastic, Bounce};
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::SINE_IN);
  const auto in = CURVES[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace cabinet
