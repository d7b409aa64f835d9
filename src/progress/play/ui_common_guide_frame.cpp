#include "progress/play/ui_common_guide_frame.h"

#include "platform/tween/sequence.h"

namespace cabinet::UI::Common {

std::function<Vec2(float)> UICommonGuideFrame::Straight(Vec2 from, Vec2 to) {
  return [=](float share) { return Lerp(from, to, share); };
}

std::function<Vec2(float)> UICommonGuideFrame::Through(std::vector<Vec2> points) {
  return [points = std::move(points)](float share) {
    const int last = static_cast<int>(points.size()) - 1;
    const int step = static_cast<int>(share * last);
    return step < last ? Lerp(points[step], points[step + 1], share * last - step) : points[last];
  };
}

void UICommonGuideFrame::Demonstrate(Gesture gesture) {
  KillTween(_gesture);
  const auto place = [this, path = std::move(gesture.path)](float share) {
    SetPosition(path(share));
  };
  const auto press = [this, place] {
    place(0);
    tClick->Play();
  };
  place(0);
  SetVisible(true);

  Sequence* sequence =
      NewSequence(this)
          ->AppendCallback({this, press})
          ->AppendInterval(gesture.before)
          ->Append(TweenValue(this, 0.f, 1.f, gesture.move, place)->SetEase(gesture.ease));
  sequence->AppendInterval(gesture.hold);
  if (gesture.lifts) sequence->AppendCallback({this, [this] { tClick1->Play(); }});
  _gesture = sequence->AppendInterval(gesture.after)->SetLoops(Tween::FOREVER);
}

void UICommonGuideFrame::Dismiss() {
  KillTween(_gesture);
  SetVisible(false);
}

}  // namespace cabinet::UI::Common
