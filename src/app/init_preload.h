#pragma once

#include "platform/engine/component.h"

namespace cabinet {

/// Loads the language's texts and opens the splash: at launch, and again after a restart.
class InitPreload final : public engine::Component {
 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace cabinet
