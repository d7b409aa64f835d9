#pragma once

#include <string_view>

#include "platform/base/singleton.h"

namespace cabinet {

/// Where the console's commands would be carried out. There are none.
class GMInstructionManagerBase {
 public:
  virtual ~GMInstructionManagerBase() = default;
  /// Gives whether the command is known.
  virtual bool GMInstructionHandle(std::string_view /*gmInstruction*/) { return false; }
};

class GMInstructionManager final : public GMInstructionManagerBase,
                                   public Singleton<GMInstructionManager> {};

}  // namespace cabinet
