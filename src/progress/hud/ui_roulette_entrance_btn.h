#pragma once

#include "UI/Common/UIRouletteEntranceBtnBase.h"

namespace cabinet::UI::Common {

/// The way to the prize wheel, which shows for a while to a player who keeps failing at a stage.
class UIRouletteEntranceBtn : public UIRouletteEntranceBtnBase {
 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void OnFirstShown();
  void OnEntranceClick();
  void CheckActive();
  void Activate(float seconds);
  void Deactivate();
  /// Deactivates it for the next stage too.
  void EndOffer();

  bool _isActive = false;
};

}  // namespace cabinet::UI::Common
