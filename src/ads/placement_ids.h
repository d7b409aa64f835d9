#pragma once

#include <string>

#include "platform/base/ordered_map.h"

namespace cabinet {

/// The publisher's fixed placement ids on the two networks that the configuration document makes no
/// units for, each by the name of its format. The mediation library does not need them.
struct ADCfg {
  /// Reads them from "cfg/PlacementIds". A bad file is logged, and gives none.
  static ADCfg Load();

  OrderedMap<std::string, std::string> google, facebook;
};

}  // namespace cabinet
