#pragma once

#include "UI/Brain/UIBrainFriendRankBase.h"

namespace cabinet::UI::Brain {

/// The friends' rank list, which stays empty.
class UIBrainFriendRank : public UIBrainFriendRankBase {
 public:
  /// Hands its taps to the `BrainController`.
  void Init();
};

}  // namespace cabinet::UI::Brain
