#pragma once

#include <functional>
#include <vector>

#include "UI/Common/UICommonGuideFrameBase.h"
#include "platform/tween/tween.h"

namespace cabinet::UI::Common {

/// The guide hand. Its fingertip is about 22 units in from its top-left corner. `tClick` presses,
/// and taps when looped; `tClick1` lifts. It takes no touches.
class UICommonGuideFrame : public UICommonGuideFrameBase {
 public:
  /// A drag to show: press, wait, move, wait, and again from the start. Times are in seconds.
  struct Gesture {
    /// The hand's position for each share of the way, from 0 to 1.
    std::function<Vec2(float)> path;
    float before = 0.5f, move = 1, after = 0.5f;
    Ease ease = Ease::LINEAR;
    /// Whether the hand lifts when it arrives.
    bool lifts = false;
    /// How long it rests there first.
    float hold = 0;
  };

  static std::function<Vec2(float)> Straight(Vec2 from, Vec2 to);
  /// Through the points, which must not be empty, in equal times.
  static std::function<Vec2(float)> Through(std::vector<Vec2> points);

  /// Shows the hand, and repeats the gesture until another is given or the hand is dismissed.
  /// Where the hand would leave the screen at the side, it is mirrored about its fingertip.
  void Demonstrate(Gesture gesture);
  void Dismiss();

 private:
  /// Whether all of the hand lies within the screen's width with its corner at the position.
  bool FitsAt(Vec2 position, bool isMirrored) const;

  Handle<Tween> _gesture;
};

}  // namespace cabinet::UI::Common
