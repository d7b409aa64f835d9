#pragma once

#include <string>

#include "UI/Lobby/UILobbyTitleComBase.h"
#include "core/delegate_def.h"

namespace cabinet::UI::Lobby {

/// The title bar of the mode and stage lists.
class UILobbyTitleCom : public UILobbyTitleComBase {
 public:
  void InitTitle(std::string title) { lblTitle->SetText(std::move(title)); }

  /// What the back button does.
  DelegateDef::calleeVoid calleeBack;

 protected:
  void ConstructFromResource() override;
};

}  // namespace cabinet::UI::Lobby
