#include "progress/play/ui_common_guide_frame.h"

#include "platform/toolkit/stage.h"
#include "platform/tween/sequence.h"

namespace cabinet::UI::Common {
namespace {

/// In the frame's units: the hand is mirrored about it.
constexpr Vec2 FINGERTIP{22, 22};
/// How far the pressed hand reaches from its fingertip, towards its wrist and the other way, in the
/// frame's units.
constexpr float REACH_AHEAD = 128, REACH_BEHIND = 20;
/// Places along a path that are tried against the screen's edges.
constexpr int PLACES_TRIED = 32;

}  // namespace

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

bool UICommonGuideFrame::FitsAt(Vec2 position, bool isMirrored) const {
  const gfx::Transform toGlobal = Parent() ? Parent()->ToGlobal() : gfx::Transform();
  const Vec2 tip = position + FINGERTIP;
  const float ahead = isMirrored ? -REACH_AHEAD : REACH_AHEAD;
  const float behind = isMirrored ? REACH_BEHIND : -REACH_BEHIND;
  const float first = toGlobal({tip.x + ahead, tip.y}).x,
              second = toGlobal({tip.x + behind, tip.y}).x;
  return std::min(first, second) >= 0 && std::max(first, second) <= tk::Stage::inst().Size().x;
}

void UICommonGuideFrame::Demonstrate(Gesture gesture) {
  KillTween(_gesture);
  // Near the right edge the hand points from the other side, so that all of it stays in sight: for
  // the whole gesture where that is enough, and otherwise wherever it would be cut off.
  bool fitsPlain = true, fitsMirrored = true;
  for (int place = 0; place <= PLACES_TRIED; ++place) {
    const Vec2 position = gesture.path(static_cast<float>(place) / PLACES_TRIED);
    fitsPlain = fitsPlain && FitsAt(position, false);
    fitsMirrored = fitsMirrored && FitsAt(position, true);
  }
  SetPivot(FINGERTIP / Size());
  const auto place = [this, path = std::move(gesture.path), fitsPlain, fitsMirrored](float share) {
    const Vec2 position = path(share);
    const bool isMirrored =
        !fitsPlain && (fitsMirrored || (!FitsAt(position, false) && FitsAt(position, true)));
    SetPosition(position);
    SetScale(Vec2(isMirrored ? -1 : 1, 1));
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
