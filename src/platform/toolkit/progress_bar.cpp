/*
 * Keeps a value and its maximum and derives the look of the child widgets from them. Setters,
 * properties, construction from a resource and resizing all end in the virtual `Show`, which works
 * everything out anew from `Share`. The slider adds the way back: a touch becomes a share of the
 * track, then a value that goes through `SetValue`, and `onChanged` follows once the widgets are
 * up to date.
 */
#include "platform/toolkit/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/property.h"
#include "platform/toolkit/text_field.h"

namespace cabinet::tk {

void ProgressBar::SetValue(double value) {
  _value = value;
  Show();
}

void ProgressBar::SetMax(double max) {
  _max = max;
  Show();
}

float ProgressBar::Share() const {
  // A maximum of 0 or less gives an empty bar instead of a division by zero; 150 of 100 gives a
  // full one.
  return _max > 0 ? static_cast<float>(std::clamp(_value / _max, 0.0, 1.0)) : 0;
}

void ProgressBar::Show() {
  if (auto* arc = FindChild<Graph>("bar"); arc && arc->IsArc()) {
    arc->SetArc(0, 360 * Share());
  } else if (Widget* bar = FindChild("bar")) {
    // Measured once, at the first call that finds the bar, because later calls see a width that
    // was set here. A component 200 wide with a bar of 180 gives 20, so half is 90, and after a
    // resize to 300 the full bar is 280.
    if (!_barInset) _barInset = Width() - bar->Width();
    // A short bar with round ends is still a whole dot.
    const float width = (Width() - *_barInset) * Share();
    bar->SetWidth(width > 0 ? std::max(width, bar->Height()) : 0);
  }

  auto* title = FindChild<TextField>("title");
  if (!title) return;
  const long value = std::lround(_value), max = std::lround(_max);
  if (_titleType == TitleType::PERCENT) title->SetText(Format("{}%", std::lround(Share() * 100)));
  if (_titleType == TitleType::VALUE) title->SetText(Format("{}", value));
  if (_titleType == TitleType::VALUE_AND_MAX) title->SetText(Format("{} / {}", value, max));
}

void ProgressBar::ConstructFromResource() {
  Component::ConstructFromResource();
  Show();
}

void ProgressBar::OnResized(Vec2 change) {
  Component::OnResized(change);
  Show();
}

bool ProgressBar::SetProperty(const Property& property) {
  if (property.name == "value") {
    _value = property.Number();
  } else if (property.name == "max") {
    _max = property.Number();
  } else if (property.name == "titleType") {
    // The words stand in the order of the enumerators, since the cast takes their index.
    _titleType =
        static_cast<TitleType>(property.Choice({"none", "percent", "value", "valueAndMax"}));
  } else {
    return Component::SetProperty(property);
  }
  Show();
  return true;
}

Slider::Slider() {
  onTouchBegin.Add({this, &Slider::OnTouch});
  onTouchMove.Add({this, &Slider::OnTouch});
}

void Slider::Show() {
  ProgressBar::Show();
  const Widget* bar = FindChild("bar");
  Widget* grip = FindChild("grip");
  if (!bar || !grip) return;
  const float start = bar->Box().position.x;
  // Takes the margin to the left of the bar to be the same on the right: with a width of 200 and a
  // start of 10, half lies at 10 + 180 * 0.5 = 100.
  grip->SetCenter({start + (Width() - 2 * start) * Share(), grip->Box().Center().y});
}

void Slider::OnTouch(TouchEvent& touch) {
  const Widget* bar = FindChild("bar");
  const float start = bar ? bar->Box().position.x : 0;
  const float share =
      (GlobalToLocal(touch.position).x - start) / std::max(Width() - 2 * start, 1.f);
  const double value = Max() * std::clamp(share, 0.f, 1.f);
  touch.stopped = true;
  // A move that leaves the value alone, such as one beyond the end, raises no event, though the
  // touch is already marked as stopped.
  if (value == Value()) return;
  SetValue(value);
  onChanged();
}

}  // namespace cabinet::tk
