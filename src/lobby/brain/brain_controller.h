#pragma once

namespace cabinet {

/// What the player can do on the brain screen.
struct BrainController {
  static void OpenHandle();
  /// Opens the list of which game trains what.
  static void ClickTipHandle();

  /// The friends panel's. No account service is connected, so there are no friends to show.
  static void FacebookFriendInit() {}
  static void ClickFacebookLoginHandle() {}
  static void ClickFacebookInviteHandle() {}
  static void ClickFriendListItemHandle(int /*index*/) {}
};

}  // namespace cabinet
