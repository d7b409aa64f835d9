/*
 * Asks for one to five stars and reports how the dialog ended. Clicking or rolling over a star
 * leads to `ChooseStar`, which stores the choice and refreshes the list. The rate button and the
 * close button both finish in `ReportAndClose`, the latter with 0 stars.
 */
#include "ui/dialogs/rate_us_window.h"

#include "UI/Common/UIRateUsFrame.h"
#include "UI/Common/UIRateUsStar.h"
#include "ads/game_analytics.h"
#include "progress/game_slt_info.h"
#include "ui/dialogs/support_links.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using UI::Common::UIRateUsStar;

constexpr int MAX_STAR = 5;
constexpr char OPEN_FROM_SETTING[] = "setting";
constexpr char OPEN_FROM_AUTO[] = "auto";

}  // namespace

RateUsWindow::RateUsWindow(bool bDelayShow)
    : _openFrom(bDelayShow ? OPEN_FROM_AUTO : OPEN_FROM_SETTING),
      _gameName(bDelayShow ? static_cast<int>(GameSltInfo::inst().name) : NONE) {
  fitType = FitScreen::FullScreen;
}

void RateUsWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = Skin<UI::Common::UIRateUsFrame>();
  // Hidden until a star is chosen, so that `OnRateClick` does not meet `NONE`.
  _uiPanel->btnRate->SetVisible(false);
  _uiPanel->lstStar->SetItemRenderer<UIRateUsStar>({this, &RateUsWindow::RenderStar});
  _uiPanel->lstStar->SetItemCount(MAX_STAR);
  _uiPanel->tGuide->Play(tk::Transition::FOREVER);
  _uiPanel->lstStar->onClickItem.Add({this, &RateUsWindow::ChooseStar});
  _uiPanel->btnRate->onClick.Add({this, &RateUsWindow::OnRateClick});
}

void RateUsWindow::RenderStar(int index, UIRateUsStar* star) {
  // Lights every star up to the chosen one: index 2 lights 0, 1 and 2, and `NONE` lights none.
  star->ctrlSelected->SetIndex(_selectedIndex >= index);
  // `Set` replaces the handler, as the same star is rendered again after each choice.
  star->onRollOver.Set({this, [this, index] { ChooseStar(index); }});
}

void RateUsWindow::ChooseStar(int index) {
  _uiPanel->tGuide->Stop();
  _uiPanel->imgFinger->SetVisible(false);
  // Only the first choice finds `NONE`, so the button fades in once.
  if (std::exchange(_selectedIndex, index) == NONE) {
    _uiPanel->tFadeIn->Play();
    _uiPanel->btnRate->SetVisible(true);
  }
  _uiPanel->lstStar->SetItemCount(MAX_STAR);
}

void RateUsWindow::OnRateClick() {
  const int stars = _selectedIndex + 1;
  if (stars == MAX_STAR) {
    AppTool::OpenScorePage();
  } else {
    WindowManager::Open(WindowId::CONTACT_US);
  }
  ReportAndClose(stars);
}

void RateUsWindow::OnCloseBtnClick() { ReportAndClose(0); }

void RateUsWindow::ReportAndClose(int stars) {
  GameAnalytics::inst().CollectRateEvent(_openFrom, stars, _gameName);
  Close();
}

}  // namespace cabinet
