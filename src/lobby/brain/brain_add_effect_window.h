#pragma once

#include "progress/game_types.h"
#include "ui/window_extend.h"

namespace cabinet {

/// Celebrates that an attribute has grown. It stays until the next navigation closes all windows.
class BrainAddEffectWindow : public WindowExtend {
 public:
  explicit BrainAddEffectWindow(BrainType brainType);

 protected:
  void OnInit() override;

 private:
  BrainType _brainType;
};

}  // namespace cabinet
