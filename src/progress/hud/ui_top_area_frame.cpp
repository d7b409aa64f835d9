/*
 * Runs the bar above a play screen: leaving, moving on to the next stage, and opening the
 * missions. Buttons and message listeners are set up at construction, while the stage's title
 * waits for the first showing. `RefreshMission` then follows the mission messages, animates the
 * button while a reward waits, and decides whether `ShowMissionGuide` points at it.
 */
#include "progress/hud/ui_top_area_frame.h"

#include "UI/Common/UICommonGuideFrame.h"
#include "ads/ad_labor.h"
#include "core/message.h"
#include "core/util/platform_tool.h"
#include "i18n/game_text.h"
#include "lobby/mission/mission_manager.h"
#include "lobby/mission/mission_model.h"
#include "platform/base/format.h"
#include "progress/goto_manager.h"
#include "progress/lobby_model.h"

namespace cabinet::UI::Common {
namespace {

/// The missions are not pointed at during a game's first stages.
constexpr int UNGUIDED_STAGES = 3;

void OnBackClick() {
  GotoManager::GotoSelectStage();
  AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_GAME_EXIT, true);
}

void OnNextLevelClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::JoinNextStage([] { LobbyUtils::OpenGameMode(); });
}

}  // namespace

void UITopAreaFrame::ConstructFromResource() {
  UITopAreaFrameBase::ConstructFromResource();
  // Decided once for the life of the bar: a player who reaches the needed count during a stage
  // sees the button on the next bar.
  btnMission->SetVisible(LobbyModel::inst().FetchPassCount() >=
                         MissionDefine::SHOW_ENTRANCE_IN_GAME_NEED_PASS);
  // The wheel's button takes the place left empty by the missions.
  if (!btnMission->IsVisible()) btnRoulette->SetCenter(btnMission->Box().Center());
  btnBack->onClick.Add(&OnBackClick);
  btnNextLevel->onClick.Add(&OnNextLevelClick);
  btnMission->onClick.Add([] { WindowManager::Open(WindowId::MISSION); });
  Message::AddListener(MsgType::MISSION_CHECK_COUNT_UPDATE,
                       {this, &UITopAreaFrame::RefreshMission});
  Message::AddListener(MsgType::MISSION_STAGE_UPDATE, {this, &UITopAreaFrame::RefreshMission});
  onAddedToStage.Add({this, &UITopAreaFrame::OnFirstShown});
}

void UITopAreaFrame::OnDispose() {
  Message::RemoveListeners(this);
  UITopAreaFrameBase::OnDispose();
}

void UITopAreaFrame::OnFirstShown() {
  onAddedToStage.Remove({this, &UITopAreaFrame::OnFirstShown});
  imgBangs->SetHeight(PlatformTool::BangsHeight());
  const GameSltInfo& stage = GameSltInfo::inst();
  txtLevel->SetText(Format(GameText::COMMON_5(), stage.Level(), stage.num));
  RefreshMission();
}

void UITopAreaFrame::RefreshMission() {
  // A hidden button needs neither the animation nor a guide pointing at it.
  if (!btnMission->IsVisible()) return;
  const bool isWaiting = MissionManager::inst().HasRewardMission();
  btnMission->ctrlReward->SetIndex(isWaiting ? 1 : 0);
  if (!isWaiting) {
    btnMission->tReward->Stop();
  } else if (!btnMission->tReward->IsPlaying()) {
    // Started only when idle, so that repeated updates do not restart the animation.
    btnMission->tReward->Play(tk::Transition::FOREVER);
  }

  const GameSltInfo& stage = GameSltInfo::inst();
  // Easy stages 1 to 3 count as learning, and easy stage 4 does not; nor does stage 1 of any other
  // mode.
  const bool isLearning = stage.mode == GameMode::EASY && stage.num <= UNGUIDED_STAGES;
  ShowMissionGuide(isWaiting && !isLearning && !MissionModel::inst().anyMissionReward);
}

void UITopAreaFrame::ShowMissionGuide(bool isShown) {
  // Does nothing when the guide is already as wanted, so repeated refreshes never stack a second
  // frame.
  if (isShown == (_frmMissionGuide != nullptr)) return;
  // The pointer is emptied along with the disposal, which lets a later call create a new frame.
  if (!isShown) return std::exchange(_frmMissionGuide, nullptr)->Dispose();

  _frmMissionGuide = AddChild(UICommonGuideFrame::CreateInstance());
  _frmMissionGuide->SetPivot({0, 0});
  _frmMissionGuide->SetScale(0.6f);
  // Placed relative to the button: at (600, 20), the guide goes to (625, 60).
  _frmMissionGuide->SetPosition(btnMission->Position() + Vec2(25, 40));
  _frmMissionGuide->tClick->Play(tk::Transition::FOREVER);
}

}  // namespace cabinet::UI::Common
