#pragma once

#include <memory>
#include <string_view>

#include "platform/base/singleton.h"
#include "platform/toolkit/root.h"

namespace cabinet::tk {

class TextInput;
class TouchRouter;

/// Where the toolkit meets the frame loop. The stage is as wide as the design and at least as
/// high: it grows on a taller screen, and has bars beside it on a wider one.
class Stage : public Singleton<Stage>, public Tracked {
 public:
  static constexpr Vec2 DESIGN_SIZE{640, 1136};

  Stage();
  ~Stage();

  Event<> onResized;
  /// For what the engine draws behind and in front of the UI, in stage units. Nothing is drawn
  /// behind a screen that hides it all.
  Event<gfx::Canvas&> onDrawBehind, onDrawInFront;

  Root& GetRoot();

  /// The screen's size, in pixels: the design's until it is set.
  IVec2 ScreenSize() const { return _screenSize; }
  void Resize(IVec2 screenSize);
  /// Fits the design's width to the screen's, even when that leaves less than its height.
  void SetMatchWidth(bool matchWidth);
  Vec2 Size() const { return _size; }
  /// Pixels for a design unit.
  float ContentScale() const { return _scale; }
  /// From stage units to the screen's pixels.
  gfx::Transform ToScreen() const;
  Vec2 FromScreen(Vec2 pixel) const;

  /// Input, in stage units.
  void TouchBegin(Vec2 point);
  void TouchMove(Vec2 point);
  void TouchEnd(Vec2 point);
  /// Positive notches scroll towards the end.
  void Wheel(Vec2 point, float notches);
  void TypeText(std::string_view text);
  void PressBackspace();
  void PressEnter();

  /// Runs the toolkit's timers and the windows' updates. Transitions and scrolling run as tweens.
  void Update(float seconds);
  /// Draws the whole screen.
  void Draw(gfx::Canvas& canvas);

  bool IsTouching() const;
  /// Where the finger is, or last was.
  Vec2 TouchPosition() const;
  /// What a touch at the point would land on; null when it would go through the UI.
  Widget* HitTest(Vec2 point);
  bool IsTouchOnUI() { return HitTest(TouchPosition()) != nullptr; }

  TextInput* Focus() const;
  void SetFocus(TextInput* input);

  /// Seconds of updates so far.
  double Time() const { return _time; }
  /// Counts the calls of `Draw`.
  long DrawnFrames() const { return _drawnFrames; }

 private:
  Handle<Root> _root;
  Handle<TextInput> _focus;
  std::unique_ptr<TouchRouter> _touch;
  IVec2 _screenSize{DESIGN_SIZE};
  Vec2 _size = DESIGN_SIZE;
  float _scale = 1;
  bool _matchWidth = false;
  double _time = 0;
  long _drawnFrames = 0;
};

}  // namespace cabinet::tk
