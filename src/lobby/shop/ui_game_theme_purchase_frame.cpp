/*
 * Lists the themes and marks the one in use. A tap does not touch the rows: it sets the theme in
 * `CharModel`, whose change event comes back to `RefreshGameThemeList`.
 */
#include "lobby/shop/ui_game_theme_purchase_frame.h"

#include "UI/Common/UIGameThemePurchaseRender.h"
#include "UI/Common/UIGameThemeUseBtn.h"
#include "platform/base/enum_names.h"
#include "platform/host/device.h"
#include "progress/char_model.h"

namespace cabinet::UI::Common {

void UIGameThemePurchaseFrame::Init() {
  _lstGameTheme = EnumValues<GameTheme>();
  if (host::Device::inst().language == host::SystemLanguage::ARABIC) {
    // Drawing and taps both look up this list by row, so leaving a theme out keeps the two in
    // step.
    std::erase(_lstGameTheme, GameTheme::CHRISTMAS);
  }
  lstTheme->SetItemRenderer<UIGameThemePurchaseRender>(
      {this, &UIGameThemePurchaseFrame::RenderGameThemeList});
  lstTheme->onClickItem.Add({this, &UIGameThemePurchaseFrame::OnGameThemeListClickItem});
  CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE,
                                {this, &UIGameThemePurchaseFrame::RefreshGameThemeList});
  // The event reports only later changes, so the first fill is made here, once the themes and the
  // renderer are in place.
  RefreshGameThemeList();
}

void UIGameThemePurchaseFrame::OnDispose() {
  CharModel::inst().RemoveListeners(this);
  UIGameThemePurchaseFrameBase::OnDispose();
}

void UIGameThemePurchaseFrame::RefreshGameThemeList() {
  // The number stays as `Init` left it; it is set again to have the rows redrawn.
  lstTheme->SetItemCount(static_cast<int>(_lstGameTheme.size()));
}

void UIGameThemePurchaseFrame::RenderGameThemeList(int index, UIGameThemePurchaseRender* item) {
  const GameTheme theme = _lstGameTheme[index];
  item->ctrlThemeSelect->SetPage(EnumName(theme));
  // The comparison gives index 1 for the theme in use and 0 for the others.
  item->btnUse->ctrlUse->SetIndex(theme == CharModel::inst().gameTheme());
}

void UIGameThemePurchaseFrame::OnGameThemeListClickItem(int index) {
  CharModel::inst().SetGameTheme(_lstGameTheme[index]);
}

}  // namespace cabinet::UI::Common
