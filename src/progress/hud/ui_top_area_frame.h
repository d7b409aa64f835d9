#pragma once

#include "UI/Common/UITopAreaFrameBase.h"

namespace cabinet::UI::Common {

class UICommonGuideFrame;

/// The bar of every play screen: the way back, the stage's name, the prize wheel and the missions.
/// It needs nothing from the game.
class UITopAreaFrame : public UITopAreaFrameBase {
 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void OnFirstShown();
  void RefreshMission();
  void ShowMissionGuide(bool isShown);

  UICommonGuideFrame* _frmMissionGuide = nullptr;
};

}  // namespace cabinet::UI::Common
