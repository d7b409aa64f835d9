/*
 * Fills the settings tab and keeps its three switches in step with the state behind them. A click
 * only asks the owner of that state to change it; the owner's event then leads to
 * `RefreshSwitches`, which reads everything again. `OnInit` has to fetch `_bars` before the
 * refresh and the listeners, since both go through it.
 */
#include "ui/dialogs/setting_window.h"

#include "UI/Common/UICoinBackModalBG.h"
#include "UI/Common/UISettingWindow.h"
#include "ads/game_analytics.h"
#include "core/message.h"
#include "core/util/platform_tool.h"
#include "i18n/game_text.h"
#include "i18n/langue_code.h"
#include "i18n/langue_model.h"
#include "progress/game.h"
#include "ui/dialogs/score_flag.h"
#include "ui/notification_center.h"
#include "ui/window_manager.h"

namespace cabinet {

void SettingWindow::OnInit() {
  CoinBackWindow::OnInit();
  _modalBG->txtTitle->SetText(GameText::COMMON_8());
  _modalBG->btnBack->SetVisible(false);

  auto* skin = Skin<UI::Common::UISettingWindow>();
  skin->imgBangs->SetHeight(PlatformTool::BangsHeight());
  _bars = skin->frmBtn;
  _bars->barLangue->txtLangue->SetText(LangueDef::GetLangueName(LangueModel::inst().langueCode()));
  RefreshSwitches();
  AddListeners();
}

void SettingWindow::AddListeners() {
  _bars->barSound->btnSound->onClick.Add([] { SoundTool::inst().SwitchMute(); });
  _bars->barRate->btnRate->onClick.Add([] { Game::ShowScoreWindow(false); });
  _bars->barInvite->btnInvite->onClick.Add([] { GameAnalytics::inst().CollectUIEvent("invite"); });
  _bars->barLangue->btnLangue->onClick.Add([] { WindowManager::Open(WindowId::LANGUE); });
  _bars->barNotification->btnNotification->onClick.Add(
      [] { NotificationCenter::inst().SwitchNotification(); });

  // One listener can serve three sources, because the refresh takes nothing from the payload.
  const PayloadListener refresh{this, &SettingWindow::RefreshSwitches};
  SoundTool::inst().AddListener(SoundEvent::MUTE_UPDATE, refresh);
  Message::AddListener(MsgType::IS_SCORED, refresh);
  Message::AddListener(MsgType::NOTIFICATION_SWITCH, refresh);
}

void SettingWindow::OnDispose() {
  // The sound tool is a singleton that outlives this window, so the listener bound to `this` has
  // to be taken out.
  SoundTool::inst().RemoveListeners(this);
  CoinBackWindow::OnDispose();
}

void SettingWindow::RefreshSwitches() {
  // The mute flag is inverted so that index 1 means sound on, in line with the other two switches:
  // muted gives 0, audible gives 1.
  _bars->barSound->ctrlState->SetIndex(!SoundTool::inst().IsMute());
  _bars->barRate->ctrlState->SetIndex(ScoreFlag::isScored());
  _bars->barNotification->ctrlState->SetIndex(NotificationCenter::inst().OpenLocalNotification());
}

}  // namespace cabinet
