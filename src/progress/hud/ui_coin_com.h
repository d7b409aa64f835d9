#pragma once

#include "UI/Common/UICoinComBase.h"

namespace cabinet::UI::Common {

/// The player's coins. A loss shows at once; a gain counts up a moment later, as its coins arrive.
class UICoinCom : public UICoinComBase {
 public:
  /// Counts up to the amount.
  void InitFromData(int gold) { UpdateCoin(gold, true); }

 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void OnGoldUpdate(int gold) { UpdateCoin(gold, gold > _curGold); }
  void UpdateCoin(int gold, bool useAni);
  void ShowGold(int gold);

  int _curGold = 0;
  Handle<Tween> _tweenGold;
};

}  // namespace cabinet::UI::Common
