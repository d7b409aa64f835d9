/*
 * Drives the tab bar: keeps two badges current and swaps windows when a tab is tapped. A tap
 * closes the windows of the tabs and then opens the one that belongs to the tapped button; the
 * main tab opens none, which uncovers the lobby. Mission messages refresh the reward badge, and a
 * shared event refreshes the brain badge.
 */
#include "lobby/home/ui_lobby_state_btn_frame.h"

#include "UI/Lobby/UIBtnBrain.h"
#include "UI/Lobby/UIBtnMain.h"
#include "UI/Lobby/UIBtnPurchase.h"
#include "UI/Lobby/UIBtnSetting.h"
#include "UI/Lobby/UIMissionBtn.h"
#include "core/message.h"
#include "lobby/brain/brain_model.h"
#include "lobby/mission/mission_manager.h"
#include "platform/host/prefs.h"
#include "progress/game.h"
#include "progress/prefs_def.h"
#include "ui/window_manager.h"

namespace cabinet::UI::Lobby {
namespace {

/// Every tab's screen has a bar of its own, and a tap on any of them clears the badge on all.
struct BrainTabOpened : Event<> {};

}  // namespace

void UILobbyStateBtnFrame::ConstructFromResource() {
  UILobbyStateBtnFrameBase::ConstructFromResource();
  BtnVisisble(btnMission, false);
  RefreshMissionBtn();
  RefreshBrainTip();

  const std::initializer_list<tk::Button*> tabs{btnMain, btnBrain, btnMission, btnPurchase,
                                                btnSetting};
  for (tk::Button* tab : tabs) {
    // The pointer is captured by value, since the loop variable is gone by the time of a tap.
    tab->onClick.Add({this, [this, tab] { OnLobbyStateBtnClick(*tab); }});
  }
  for (const MsgType type : {MsgType::MISSION_CHECK_COUNT_UPDATE, MsgType::MISSION_STAGE_UPDATE}) {
    Message::AddListener(type, {this, &UILobbyStateBtnFrame::RefreshMissionBtn});
  }
  Instance<BrainTabOpened>().Add({this, &UILobbyStateBtnFrame::RefreshBrainTip});
}

void UILobbyStateBtnFrame::OnDispose() {
  Message::RemoveListeners(this);
  UILobbyStateBtnFrameBase::OnDispose();
}

void UILobbyStateBtnFrame::RefreshMissionBtn() {
  btnMission->imgReward->SetVisible(MissionManager::inst().HasRewardMission());
}

void UILobbyStateBtnFrame::RefreshBrainTip() {
  // What counts is whether the key exists, so the 0 that a tap on the brain tab stores is enough
  // to hide the badge.
  btnBrain->imgTip->SetVisible(BrainModel::inst().totalBrainValue() > 0 &&
                               !host::Prefs::inst().HasKey(PrefsDef::SHOW_BRAIN_TIP));
}

void UILobbyStateBtnFrame::FixLobbyStateBtnFramePos() { btnSetting->Parent()->SetY(880); }

void UILobbyStateBtnFrame::OnLobbyStateBtnClick(const tk::Button& sender) {
  using enum WindowId;
  // Without this, a tap on the selected tab would close its window and open it again.
  if (sender.FindController("ctrlSelect")->Index() == 1) return;

  // Asked before the loop below, which closes the shop.
  const bool shopWasOpen = WindowManager::IsOpened(PURCHASE);
  for (const WindowId id : {BRAIN, MISSION, PURCHASE, SETTING}) WindowManager::Close(id);

  if (&sender == btnBrain) {
    WindowManager::Open(BRAIN);
    host::Prefs::inst().SetInt(PrefsDef::SHOW_BRAIN_TIP, 0);
    // Comes after the key is written, because the listeners look for it.
    Instance<BrainTabOpened>()();
  } else if (&sender == btnMission) {
    WindowManager::Open(MISSION);
  } else if (&sender == btnPurchase) {
    WindowManager::Open(PURCHASE);
  } else if (&sender == btnSetting) {
    WindowManager::Open(SETTING);
  } else if (shopWasOpen) {
    Game::CheckVideoEarnCoin();
  }
}

}  // namespace cabinet::UI::Lobby
