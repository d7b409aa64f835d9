#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/packages.h"
#include "platform/tween/ease.h"

namespace cabinet::tk {

/// The steps of one transition, tied to one component's widgets.
struct Timeline {
  /// Something of a widget that can be animated. A single number is kept in x.
  struct Channel {
    std::string_view name;
    Vec2 (*get)(const Widget&);
    void (*set)(Widget&, Vec2);
  };

  /// One channel's way through its values.
  struct Track {
    /// Shows it as it is at that time of the timeline.
    void Show(float time);

    Handle<Widget> target;
    const Channel* channel;
    std::vector<Vec2> values;
    float start, end;
    Ease ease;
    int repeat;
    bool yoyo, startsFromPresent;
    std::string_view label, endLabel;
    bool hasStarted = false;
  };

  /// What happens at one moment.
  struct Cue {
    float time;
    std::string_view label;
    Action hook;
    /// The `<set>` element, and its widget.
    const XmlNode* set = nullptr;
    Handle<Widget> target;
    std::string sound;
    Handle<Transition> transition;
  };

  /// A step with a mistake is reported and left out. The item must outlive the timeline.
  static Timeline Read(Component& owner, const PackageItem& item, const XmlNode& transition);

  /// Sets the cue's attributes, if it has any.
  void Set(const Cue& cue) const;

  const PackageItem* item = nullptr;
  /// Both by rising time.
  std::vector<Track> tracks;
  std::vector<Cue> cues;
  float delay = 0, duration = 0;
};

}  // namespace cabinet::tk
