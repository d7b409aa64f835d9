/*
 * Connects the panel's two buttons and its list to BrainController, and calls the controller's
 * friend setup once these handlers are in place.
 */
#include "lobby/brain/ui_brain_friend_rank.h"

#include "UI/Common/UIBtnCommon.h"
#include "UI/Common/UIBtnSignIn.h"
#include "lobby/brain/brain_controller.h"

namespace cabinet::UI::Brain {

void UIBrainFriendRank::Init() {
  btnLoginInFacebook->onClick.Add(BrainController::ClickFacebookLoginHandle);
  btnInviteFriend->onClick.Add(BrainController::ClickFacebookInviteHandle);
  lstFriend->onClickItem.Add(BrainController::ClickFriendListItemHandle);
  BrainController::FacebookFriendInit();
}

}  // namespace cabinet::UI::Brain
