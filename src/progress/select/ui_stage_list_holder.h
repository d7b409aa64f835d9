#pragma once

#include "UI/Lobby/UIStageListHolderBase.h"
#include "core/delegate_def.h"

namespace cabinet::UI::Lobby {

/// Holds the one page of stages that is shown.
class UIStageListHolder : public UIStageListHolderBase {
 public:
  /// Shows the selected mode of a game that has `maxLevels`. `callee` hears of each mode shown.
  void InitLevels(int maxLevels, DelegateDef::calleeInt2Void callee);
  /// Shows that mode, or the nearest that there is.
  void TurnPage(int idx, bool ani);

 protected:
  void OnResized(Vec2 change) override;

 private:
  int _curIndex = -1, _maxIndex = -1;
  DelegateDef::calleeInt2Void _onSelectChange;
};

}  // namespace cabinet::UI::Lobby
