#pragma once

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/toolkit/component.h"

namespace cabinet::lines {

/// The rotation that makes a widget's downward axis point that way.
inline float RotationTowards(Vec2 direction) {
  return glm::degrees(std::atan2(-direction.x, direction.y));
}

/// Lays a widget that is anchored at the middle of its top edge from one point to another.
inline void Stretch(tk::Widget& widget, Vec2 from, Vec2 to) {
  widget.SetHeight(glm::distance(from, to));
  widget.SetPosition(from);
  widget.SetRotation(RotationTowards(to - from));
}

/// The widget itself or its nearest ancestor that is a `T`, or null.
template <class T>
T* Enclosing(tk::Widget* widget) {
  while (widget && !dynamic_cast<T*>(widget)) widget = widget->Parent();
  return static_cast<T*>(widget);
}

}  // namespace cabinet::lines
