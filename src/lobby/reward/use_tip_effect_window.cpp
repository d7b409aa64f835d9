/*
 * Plays one animation over the full screen, then closes itself and runs the callback last, so that
 * whatever the callback opens does not meet this window.
 */
#include "lobby/reward/use_tip_effect_window.h"

#include "UI/Common/UIUseTipEffectFrame.h"

namespace cabinet {

UseTipEffectWindow::UseTipEffectWindow(Action completeCallback)
    : _completeCallback(std::move(completeCallback)) {
  useModal = true;
  // The modal layer still blocks touches, but does not darken the screen.
  modalAlpha = 0;
  fitType = FitScreen::FullScreen;
}

void UseTipEffectWindow::OnInit() {
  WindowExtend::OnInit();
  Skin<UI::Common::UIUseTipEffectFrame>()->tUseTip->Play(
      {this, &UseTipEffectWindow::OnEffectComplete});
}

void UseTipEffectWindow::OnEffectComplete() {
  Close();
  _completeCallback();
}

}  // namespace cabinet
