#pragma once

#include "UI/Preload/UIModalWaitingFrameBase.h"

namespace cabinet::UI::Preload {

/// The curtain while a scene loads. It ends the wait when the scene or a game has arrived.
class UIModalWaitingFrame final : public UIModalWaitingFrameBase {
 private:
  void ConstructFromResource() override;

  void StartListening();
  void StopListening();
  void OnSceneChanged(const std::string& scene);
};

}  // namespace cabinet::UI::Preload
