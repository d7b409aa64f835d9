/*
 * Turns the XML steps of a transition into tracks, which move a widget's channel through values,
 * and cues, which happen at one moment. Reading a step looks up its target and adds a cue for its
 * start; a tween also adds its tracks and a cue for its end. Read sorts both lists once the steps
 * are in and takes the duration from the last cue. Playing then goes through Track::Show and
 * Timeline::Set. Cues for "set" steps point into the XML, which must therefore stay in place.
 */
#include "platform/toolkit/timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/data_error.h"
#include "platform/base/strings.h"
#include "platform/toolkit/property.h"

namespace cabinet::tk {
namespace {

using W = Widget;

// clang-format off
constexpr Timeline::Channel CHANNELS[] = {
  {"offset",   [](const W& w) { return w.Offset(); },         [](W& w, Vec2 v) { w.SetOffset(v); }},
  {"position", [](const W& w) { return w.Position(); },       [](W& w, Vec2 v) { w.SetPosition(v); }},
  {"x",        [](const W& w) { return Vec2(w.X()); },        [](W& w, Vec2 v) { w.SetX(v.x); }},
  {"y",        [](const W& w) { return Vec2(w.Y()); },        [](W& w, Vec2 v) { w.SetY(v.x); }},
  {"size",     [](const W& w) { return w.Size(); },           [](W& w, Vec2 v) { w.SetSize(v); }},
  {"w",        [](const W& w) { return Vec2(w.Width()); },    [](W& w, Vec2 v) { w.SetWidth(v.x); }},
  {"h",        [](const W& w) { return Vec2(w.Height()); },   [](W& w, Vec2 v) { w.SetHeight(v.x); }},
  {"scale",    [](const W& w) { return w.Scale(); },          [](W& w, Vec2 v) { w.SetScale(v); }},
  {"scaleX",   [](const W& w) { return Vec2(w.Scale().x); },  [](W& w, Vec2 v) { w.SetScale({v.x, w.Scale().y}); }},
  {"scaleY",   [](const W& w) { return Vec2(w.Scale().y); },  [](W& w, Vec2 v) { w.SetScale({w.Scale().x, v.x}); }},
  {"rotation", [](const W& w) { return Vec2(w.Rotation()); }, [](W& w, Vec2 v) { w.SetRotation(v.x); }},
  {"alpha",    [](const W& w) { return Vec2(w.Alpha()); },    [](W& w, Vec2 v) { w.SetAlpha(v.x); }},
};
// clang-format on

bool IsAboutTheStep(std::string_view attribute) {
  // These steer the step itself, so both the tween reader and Set pass over them when they go
  // through the attributes.
  constexpr std::string_view NAMES[] = {"at",  "target", "label",  "endLabel",
                                        "for", "ease",   "repeat", "yoyo"};
  return std::ranges::find(NAMES, attribute) != std::end(NAMES);
}

Property Attribute(const XmlNode& element, std::string_view name, std::string_view fallback) {
  return {name, element.Get(name, fallback)};
}

// An empty path means the owner. Once a name isn't found, or its parent is no component, the
// target stays null for the rest of the path and the check at the end reports it.
Widget* FindTarget(Component& owner, std::string_view path) {
  Widget* target = &owner;
  if (path.empty()) return target;
  for (std::string_view name : Split(path, '.')) {
    const auto* parent = dynamic_cast<Component*>(target);
    target = parent ? parent->FindChild(name) : nullptr;
  }
  Require(target, "no child \"{}\"", path);
  return target;
}

void ReadTween(Timeline& timeline, const XmlNode& step, Widget* target, float start) {
  const auto ease = EnumFromName<Ease>(step.Get("ease", "QUAD_OUT"));
  Require(ease.has_value(), "no ease \"{}\"", step.Get("ease"));
  // At least one run, because Show counts on repeat - 1 not being negative.
  const float repeat = std::clamp(Attribute(step, "repeat", "1").Number(), 1.f, 1000.f);
  // "for" is the length of one run: a start of 1 with for="0.5" and repeat="4" ends at 3.
  const float end = start + std::max(Attribute(step, "for", "0").Number(), 0.f) * repeat;

  for (const auto& [name, text] : step.attributes) {
    if (IsAboutTheStep(name)) continue;
    const auto* channel = std::ranges::find(CHANNELS, name, &Timeline::Channel::name);
    Require(channel != std::end(CHANNELS), "\"{}\" can't be animated", name);
    std::vector<Vec2> values;
    for (std::string_view value : Split(text, '>')) {
      // An empty first value, as in ">100", is only a placeholder. Show puts the widget's present
      // value there when the track first runs.
      values.push_back(values.empty() && value.empty() ? Vec2() : Property{name, value}.Pair());
    }
    Require(values.size() > 1, "\"{}\" needs values joined by \">\"", name);
    timeline.tracks.push_back({target, channel, std::move(values), start, end, *ease,
                               static_cast<int>(repeat), Attribute(step, "yoyo", "false").Flag(),
                               text.starts_with('>'), step.Get("label"), step.Get("endLabel")});
  }
  // Gives a hook on `endLabel` something to hang on, and makes the duration reach to the tween's
  // end.
  timeline.cues.push_back({end, step.Get("endLabel")});
}

void ReadStep(Timeline& timeline, Component& owner, const XmlNode& step) {
  Timeline::Cue cue{std::max(Attribute(step, "at", "0").Number(), 0.f), step.Get("label")};
  cue.target = FindTarget(owner, step.Get("target"));
  if (step.name == "tween") {
    ReadTween(timeline, step, cue.target, cue.time);
  } else if (step.name == "set") {
    // The attributes are parsed when the cue is played, not here, so their mistakes are reported
    // then.
    cue.set = &step;
  } else if (step.name == "sound") {
    cue.sound = step.Get("src");
  } else if (step.name == "play") {
    const auto* component = dynamic_cast<Component*>(cue.target.Get());
    cue.transition = component ? component->FindTransition(step.Get("transition")) : nullptr;
    Require(cue.transition, "no transition \"{}\"", step.Get("transition"));
  } else {
    Require(step.name == "mark", "no step can be a <{}>", step.name);
  }
  timeline.cues.push_back(std::move(cue));
}

}  // namespace

void Timeline::Track::Show(float time) {
  if (!target) return;
  // Taken once and then kept, or each frame would start from what the last one had set.
  if (startsFromPresent && !std::exchange(hasStarted, true)) values.front() = channel->get(*target);

  // A tween without length counts as finished, which also avoids dividing by zero.
  const float share = end > start ? std::clamp((time - start) / (end - start), 0.f, 1.f) : 1;
  // With 3 repeats, a share of 0.5 gives 1.5: run 1, halfway through. At the very end the cap
  // keeps the last run at 1 instead of beginning another at 0.
  const int run = std::min(static_cast<int>(share * repeat), repeat - 1);
  float inRun = share * repeat - run;
  if (yoyo && run % 2 == 1) inRun = 1 - inRun;

  const int legs = static_cast<int>(values.size()) - 1;
  // The ease applies to each leg by itself. With three values, 0.75 of a run gives 1.5: leg 1,
  // halfway.
  const int leg = std::min(static_cast<int>(inRun * legs), legs - 1);
  channel->set(*target, glm::mix(values[leg], values[leg + 1], Evaluate(ease, inRun * legs - leg)));
}

Timeline Timeline::Read(Component& owner, const PackageItem& item, const XmlNode& transition) {
  Timeline timeline{&item};
  timeline.delay = ParseNumber<float>(transition.Get("delay")).value_or(0);
  for (const XmlNode& step : transition.children) {
    try {
      ReadStep(timeline, owner, step);
    } catch (const DataError& error) {
      item.Report(step, error.what());
    }
  }
  // Stable, so that steps with the same time keep the order in which they are written.
  std::ranges::stable_sort(timeline.tracks, {}, &Track::start);
  std::ranges::stable_sort(timeline.cues, {}, &Cue::time);
  if (!timeline.cues.empty()) timeline.duration = timeline.cues.back().time;
  return timeline;
}

void Timeline::Set(const Cue& cue) const {
  if (!cue.set || !cue.target) return;
  for (const auto& [name, value] : cue.set->attributes) {
    if (IsAboutTheStep(name)) continue;
    // Caught for each attribute, so that one mistake doesn't keep the others from being set.
    try {
      Require(cue.target->SetProperty({name, value, item->package}), "\"{}\" can't be set", name);
    } catch (const DataError& error) {
      item->Report(*cue.set, error.what());
    }
  }
}

}  // namespace cabinet::tk
