/*
 * Sets up the brain screen: its title bar, the total and the three panels in the skin. The total
 * is filled at opening and again on BRAIN_VALUE_UPDATE. The chart and the attribute list listen
 * for that event themselves, so this window only has to call their Init once.
 */
#include "lobby/brain/brain_window.h"

#include "UI/Brain/UIBrainAttribute.h"
#include "UI/Brain/UIBrainFrame.h"
#include "UI/Brain/UIBrainFriendRank.h"
#include "UI/Brain/UIBrainRadarChart.h"
#include "UI/Common/UIBtnBack.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Common/UICoinBackModalBG.h"
#include "core/util/platform_tool.h"
#include "i18n/game_text.h"
#include "lobby/brain/brain_controller.h"
#include "lobby/brain/brain_model.h"
#include "platform/base/format.h"

namespace cabinet {

void BrainWindow::OnInit() {
  CoinBackWindow::OnInit();
  _frmBrain = Skin<UI::Brain::UIBrainFrame>();
  _modalBG->txtTitle->SetText(GameText::COMMON_22());
  _modalBG->btnBack->SetVisible(false);
  _frmBrain->imgBangs->SetHeight(PlatformTool::BangsHeight());
  RefreshBrainValue();

  _frmBrain->btnTip->onClick.Add(BrainController::ClickTipHandle);
  BrainModel::inst().AddListener(BrainEvent::BRAIN_VALUE_UPDATE,
                                 {this, &BrainWindow::RefreshBrainValue});
  BrainController::OpenHandle();
  _frmBrain->frmRadarChart->Init();
  _frmBrain->frmBrainAttribute->Init();
  _frmBrain->frmBrainFriendRank->Init();
}

void BrainWindow::OnDispose() {
  // The model is a singleton and outlives the window, so a listener left behind would be called on
  // a disposed window.
  BrainModel::inst().RemoveListeners(this);
  CoinBackWindow::OnDispose();
}

void BrainWindow::RefreshBrainValue() {
  // The pattern is itself a game text, which takes the label and the number as its arguments.
  _frmBrain->txtTotalBrain->SetText(
      Format(GameText::COMMON_20(), GameText::BRAIN_1(), BrainModel::inst().totalBrainValue()));
}

}  // namespace cabinet
