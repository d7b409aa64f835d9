/*
 * Connects the start button to the draw, and the draw to the prize window. A press only draws a
 * slot into `RouletteModel`; the model's event then makes the base class spin the wheel and call
 * `OnSpinStart` and `OnPrize`.
 */
#include "lobby/roulette/roulette_window.h"

#include "UI/Common/UIBtnBack.h"
#include "UI/Lobby/UIRouletteBtn.h"
#include "UI/Lobby/UIRouletteFrame.h"
#include "core/message.h"
#include "lobby/roulette/roulette_draw.h"
#include "lobby/roulette/roulette_model.h"
#include "ui/window_manager.h"

namespace cabinet {

void RouletteWindow::OnInit() {
  WheelWindow::OnInit();
  _frmRoulette = Skin<UI::Lobby::UIRouletteFrame>();
  _frmRoulette->btnBack->onClick.Add({this, &RouletteWindow::OnCloseBtnClick});
  _frmRoulette->btnStartRoulette->onClick.Add([] { RouletteModelProxy::inst().GenerateReward(); });
  Message::AddListener(MsgType::REWARD_ROULETTE_COUNT, {this, &RouletteWindow::ShowSecondSpin});
  // The model outlives the window, so a flag left by an earlier wheel would deny this one its
  // second spin.
  RouletteModel::inst().SetRewardedRouletteCount(false);
}

// Stays disabled until `ShowSecondSpin`, as another press would draw again.
void RouletteWindow::OnSpinStart() { _frmRoulette->btnStartRoulette->SetEnabled(false); }

void RouletteWindow::OnPrize(int slot) { WindowManager::Open(WindowId::ROULETTE_REWARD, slot); }

void RouletteWindow::ShowSecondSpin() {
  _frmRoulette->ctrlRewardRouletteCount->SetPage("SECOND");
  _frmRoulette->btnStartRoulette->SetEnabled(true);
}

}  // namespace cabinet
