#pragma once

#include <functional>

#include "games/lines/oneline/rules/edge.h"

namespace cabinet::tk {
class Component;
}

namespace cabinet::oneline {

/// The component for one edge, whichever its kind.
struct EdgeView {
  /// The edge must outlive the view. The caller gives the component a parent and a place.
  static EdgeView Create(const Edge& edge);

  tk::Component* component;
  /// Shows the edge as it is now.
  std::function<void()> UpdateDisplay;
};

}  // namespace cabinet::oneline
