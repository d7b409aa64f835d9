#pragma once

#include <string>
#include <vector>

#include "platform/base/singleton.h"

namespace cabinet {

struct NpcData {
  /// In the current language.
  std::string name() const;

  std::string name_t;
};

/// The made-up players of the brain rank list.
struct NpcModel : Singleton<NpcModel> {
  /// Reads "bundle/RandomNameData". A failure is logged, and leaves the list as it was.
  void Init();

  std::vector<NpcData> arrNpcData;
};

}  // namespace cabinet
