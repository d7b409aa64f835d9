/*
 * Plays the app at random: each turn rolls for a tap, a drag, a step back or a wait, and
 * relaunches the app if that turn made it quit. Points are mostly chosen on widgets that listen,
 * from a list read afresh for each tap or drag.
 */
#include "driver/driver.h"
#include "platform/base/random.h"
#include "platform/toolkit/stage.h"

namespace cabinet {
namespace {

Vec2 PointIn(const Rect& rect, Random& random) {
  return rect.position + rect.size * Vec2{random.Value(), random.Value()};
}

/// Mostly on something that listens: blind taps would seldom find the small buttons.
Vec2 ChoosePoint(std::vector<tk::Widget*> widgets, Random& random) {
  tk::Stage& stage = tk::Stage::inst();
  std::erase_if(widgets, [](const tk::Widget* widget) {
    return widget->onClick.IsEmpty() && widget->onTouchBegin.IsEmpty() && !widget->IsDraggable();
  });
  random.Shuffle(widgets);
  // With the list emptied the loop finds nothing, so a quarter of the points fall anywhere on the
  // stage.
  if (random.Chance(0.25)) widgets.clear();
  for (const tk::Widget* widget : widgets) {
    const Vec2 point = PointIn(widget->GlobalBox(), random);
    // Climbs from what was hit, so a hit on a label counts for the button around it, while a
    // covered widget is passed over.
    for (const tk::Widget* hit = stage.HitTest(point); hit; hit = hit->Parent()) {
      if (hit == widget) return point;
    }
  }
  return PointIn({{}, stage.Size()}, random);
}

}  // namespace

void Driver::Monkey(int count) {
  // One draw from the shared source seeds a separate one, so the choices made here don't shift the
  // app's later draws.
  Random random(Instance<Random>().Next());
  for (int i = 0; i < count; ++i) {
    const int roll = random.Range(0, 100);
    if (roll < 55) {
      Tap(ChoosePoint(Widgets(), random));
    } else if (roll < 80) {
      std::vector points{ChoosePoint(Widgets(), random)};
      for (int legs = random.Range(1, 4); legs > 0; --legs) {
        points.push_back(PointIn(Rect::Around(points.back(), Vec2(400)), random));
      }
      Drag(points);
    } else if (roll < 84) {
      Back();
    } else {
      Wait(random.Range(0.05f, 1.5f));
    }
    if (HasQuit()) Relaunch();
  }
}

}  // namespace cabinet
