#pragma once

#include "UI/Common/UIAdGameTipsComBase.h"
#include "core/delegate_def.h"
#include "progress/game_slt_info.h"

namespace cabinet::UI::Common {

/// The tip button. The first tips are free and the rest cost coins, but only a tip that the game
/// really gives is paid for. The game's window sets one of the two callbacks.
class UIAdGameTipsCom : public UIAdGameTipsComBase {
 public:
  /// Gives a tip at once, and says whether it did.
  DelegateDef::calleeVoid2Bool calleeInvokeTip;
  /// Gives a tip over time, and runs the action once it has. It wins when both are set.
  DelegateDef::calleeDelayInvoke calleeDelayInvoke;

  /// Disables the button, as a tutorial does, whatever the player can afford.
  void SetLocked(bool isLocked);

 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void OnFirstShown();
  void RefreshState();
  void RefreshEnabled();
  void OnTipClick();
  void InvokeTip(const Action& onGiven);
  void PayForTip(bool isFree, const GameSltInfo& stage);
  void OfferFreeTip();

  bool _isFree = false;
  bool _isLocked = false;
};

}  // namespace cabinet::UI::Common
