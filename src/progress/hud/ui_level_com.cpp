/*
 * Shows the player's level and the experience gained towards the next, redrawn in full by
 * `Refresh` on each change of either.
 */
#include "progress/hud/ui_level_com.h"

#include "progress/char_model.h"

namespace cabinet::UI::Lobby {

void UILevelCom::ConstructFromResource() {
  UILevelComBase::ConstructFromResource();
  CharModel::inst().AddListener(CharEvent::EXP_UPDATE, {this, &UILevelCom::Refresh});
  CharModel::inst().AddListener(CharEvent::LEVEL_UPDATE, {this, &UILevelCom::Refresh});
  Refresh();
}

void UILevelCom::OnDispose() {
  CharModel::inst().RemoveListeners(this);
  UILevelComBase::OnDispose();
}

void UILevelCom::Refresh() {
  const auto& player = CharModel::inst();
  lblLv->SetText(std::to_string(player.level()));
  // The maximum belongs to the current level, so it is set again before the value after a
  // level-up.
  pgExp->SetMax(player.GetLevelData(player.level()).exp);
  pgExp->SetValue(player.exp());
  pgExp->bar->SetVisible(player.exp() > 0);
}

}  // namespace cabinet::UI::Lobby
