#pragma once

#include "UI/Lobby/UILevelComBase.h"

namespace cabinet::UI::Lobby {

/// The badge of the player's level and experience.
class UILevelCom : public UILevelComBase {
 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void Refresh();
};

}  // namespace cabinet::UI::Lobby
