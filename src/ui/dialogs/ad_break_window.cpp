/*
 * Chains two timers: opening the window starts the first, whose callback asks for the ad and
 * starts the second, which closes the window.
 */
#include "ui/dialogs/ad_break_window.h"

#include "ads/ad_labor.h"
#include "platform/toolkit/timers.h"

namespace cabinet {
namespace {

constexpr float SECONDS_BEFORE_AD = 1;
constexpr float SECONDS_AFTER_AD = 2;

}  // namespace

AdBreakWindow::AdBreakWindow(std::string sceneName) : _sceneName(std::move(sceneName)) {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void AdBreakWindow::OnInit() {
  WindowExtend::OnInit();
  tk::Timers::inst().Add(SECONDS_BEFORE_AD, 1, {this, &AdBreakWindow::ShowAd});
}

void AdBreakWindow::ShowAd() {
  AdLabor::ShowInterAd(_sceneName, false);
  // Started once the request returns; the ad's outcome plays no part in closing.
  tk::Timers::inst().Add(SECONDS_AFTER_AD, 1, {this, &AdBreakWindow::Close});
}

}  // namespace cabinet
