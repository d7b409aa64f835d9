#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "platform/engine/component.h"

namespace cabinet {

/// Calls things later, for as long as its scene lasts.
class MyManager final : public engine::Component {
 public:
  /// The one created last, or null.
  static MyManager* Instance();

  /// Calls the entry of `methods` with that name. Despite its name, the delay is in seconds.
  void InvokeDelay(std::string fun, float millsec);
  /// Calls `delayFun` in ten seconds.
  void InvokeDelay();

  OrderedMap<std::string, Action> methods;
  Action delayFun;

 private:
  void OnCreate() override;
  void CallMethod(const std::string& name) const;
};

}  // namespace cabinet
