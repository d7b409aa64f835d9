/*
 * Sets up the shop inside the frame of its base class and shows its theme page, whose list
 * `frmGameTheme` runs by itself. Page and tab change together through `SetFrameState`, which needs
 * the skin that `OnInit` fetches first. Closing ends with the check for coins earned by video.
 */
#include "lobby/shop/purchase_window.h"

#include "UI/Common/UIBtnBack.h"
#include "UI/Common/UICoinBackModalBG.h"
#include "UI/Common/UIGameThemePurchaseFrame.h"
#include "UI/Common/UIPurchaseWindow.h"
#include "UI/Common/UITitlePageBtn.h"
#include "UI/Lobby/UILobbyStateBtnFrame.h"
#include "ads/game_analytics.h"
#include "core/util/platform_tool.h"
#include "i18n/game_text.h"
#include "platform/host/prefs.h"
#include "progress/game.h"
#include "progress/prefs_def.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

constexpr std::string_view THEME_PAGE = "THEME";

void ReportOpening() {
  GameAnalytics::inst().CollectUIEvent("open_shop");
  // The first opening sends both events. The key then holds back the second event, whatever its
  // value.
  if (host::Prefs::inst().HasKey(PrefsDef::FIRST_OPEN_SHOP)) return;
  GameAnalytics::inst().CollectUIEvent("firstopen_shop");
  host::Prefs::inst().SetInt(PrefsDef::FIRST_OPEN_SHOP, 1);
}

}  // namespace

void PurchaseWindow::OnInit() {
  CoinBackWindow::OnInit();
  _uiPanel = Skin<UI::Common::UIPurchaseWindow>();
  _uiPanel->imgBangs->SetHeight(PlatformTool::BangsHeight());
  const bool isLobbyOpen = WindowManager::IsOpened(WindowId::LOBBY);
  _uiPanel->frmLobbyStateBtn->SetVisible(isLobbyOpen);
  // The opposite of the line above, so either the lobby's tab bar or the back button offers a way
  // out.
  _modalBG->btnBack->SetVisible(!isLobbyOpen);
  InitTitleBar();
  SetFrameState(THEME_PAGE);
  _uiPanel->frmGameTheme->Init();
  ReportOpening();
}

void PurchaseWindow::InitTitleBar() {
  _modalBG->txtTitle->SetText(GameText::COMMON_9());
  UI::Common::UITitlePageBtn* tab = _uiPanel->btnTheme;
  tab->title2->SetText(tab->Title());
  tab->onClick.Add({this, &PurchaseWindow::OnThemeBtnClick});
  tk::Component* titleBar = _modalBG->imgTitleBg->Parent();
  // The tab moves from the panel to the title bar, but `SetFrameState` goes on reaching it through
  // `_uiPanel->btnTheme`.
  titleBar->AddChildAt(tab, titleBar->IndexOf(_modalBG->imgTitleBg));
}

void PurchaseWindow::SetFrameState(std::string_view state) {
  _uiPanel->ctrlPurchaseType->SetPage(state);
  _uiPanel->btnTheme->SetSelected(state == THEME_PAGE);
}

void PurchaseWindow::OnThemeBtnClick() {
  SetFrameState(THEME_PAGE);
  // Only a tap is reported: `OnInit` calls `SetFrameState` directly, so opening the shop does not
  // count as "open_theme".
  GameAnalytics::inst().CollectUIEvent("open_theme");
}

void PurchaseWindow::OnCloseBtnClick() {
  Close();
  Game::CheckVideoEarnCoin();
}

}  // namespace cabinet
