/*
 * Runs the window after a win, from filling its panels to leaving it. Opening decides once whether
 * a video offer is due, and the fades and the buttons follow that decision. The next, home and
 * replay buttons fade the content out before they act, while a closed video moves on at once. The
 * next button and the video meet in `OnJoinNextStage`, which asks `NextStep` for the destination
 * and opens a dialog or the following stage. The free functions that leave use nothing of the
 * window, since they close it on the way.
 */
#include "progress/finish/finish_window.h"

#include "UI/Common/UIFinishFrame.h"
#include "ads/ad_global_def.h"
#include "ads/ad_labor.h"
#include "ads/ad_trader.h"
#include "ads/ad_trap.h"
#include "ads/game_analytics.h"
#include "core/message.h"
#include "core/util/platform_tool.h"
#include "i18n/game_text.h"
#include "lobby/reward/coin_reward.h"
#include "platform/base/format.h"
#include "platform/host/prefs.h"
#include "progress/char_model.h"
#include "progress/diff_config.h"
#include "progress/finish/next_step.h"
#include "progress/goto_manager.h"
#include "progress/lobby_model.h"
#include "progress/prefs_def.h"

namespace cabinet {
namespace {

using Ad::AD_TRAP_TYPE::FIRST_PASS_FINISH;

/// How long the video offer stands alone before the next-stage button shows.
constexpr float NEXT_BUTTON_DELAY = 1;

// The settle video must be available in either variant. With `useFinishAdB` on, the offer then
// also needs `SCN_INSERT_GAME_START` to be available; with it off, the trap's count for
// `FIRST_PASS_FINISH` decides.
bool IsVideoDue() {
  const auto& trader = ADTrader::inst();
  if (!trader.IsAvaiable(AdSceneName::SCN_VIDEO_SETTLE)) return false;
  return DiffConfig::inst().useFinishAdB ? trader.IsAvaiable(AdSceneName::SCN_INSERT_GAME_START)
                                         : Ad::AdTrap::inst().CountTraped(FIRST_PASS_FINISH);
}

// Builds names such as "settle_x5_show" or "settle_+25_click". The wording is fixed text, so a
// change to the reward constants does not rename the events.
void CollectOfferEvent(std::string_view what) {
  const char* wording = CharModel::inst().useSettleCoinBeta() ? "x5" : "+25";
  GameAnalytics::inst().CollectUIEvent(Format("settle_{}_{}", wording, what));
}

void OnGotoLobby() {
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void BackToStage() { GotoManager::GotoSelectStage(); }

void BackToGameMode(GameName game, GameMode mode) {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameMode(game, mode);
}

void PlayOn(bool fromVideoClose) {
  WindowManager::CloseAllWindow();
  LobbyUtils::JoinNextStage(&BackToStage, fromVideoClose);
}

// The lobby comes first: `OnGotoLobby` closes every window, so a dialog opened before it would be
// closed too. The callback is unowned and captures only the game, because this window has been
// closed by the time it runs. Declining has an empty callback and leaves the player in the lobby.
void OfferGame(GameName game) {
  OnGotoLobby();
  const Action onUnlocked(UNOWNED, [game] { BackToGameMode(game, GameMode::DEF); });
  WindowManager::Open(WindowId::GAME_UNLOCK, game, onUnlocked, Action());
}

}  // namespace

// The old level and experience have to be handed in, because the player's model already holds the
// values after the win and the experience bar needs both ends.
FinishWindow::FinishWindow(GameName gameName, int, int gameLevel, int gameStage, int oldLevel,
                           int oldExp, bool isLevelRewardPaid)
    : _won{gameName, ModeOfLevel(gameLevel), gameStage},
      _oldLevel(oldLevel),
      _oldExp(oldExp),
      _isLevelRewardPaid(isLevelRewardPaid) {
  modal = true;
  fitType = FitScreen::FullScreen;
  LobbyModel::inst().SetLastPlayComplete(true);
}

void FinishWindow::OnInit() {
  WindowExtend::OnInit();
  // The steps below reach every control through `_content`, so it must be set before them.
  _content = Skin<UI::Common::UIFinishFrame>()->frmContent;
  InitView();
  InitControl();
  Message::Send(MsgType::LB_GAME_INFO_UPDATE);
}

void FinishWindow::InitView() {
  _content->imgBangs->SetHeight(PlatformTool::BangsHeight());
  const auto stage = Format(GameText::COMMON_5(), _won.Level(), _won.num);
  _content->txtStage->SetText(Format("{} · {}", LobbyUtils::GetGameName(_won.name), stage));
  // Must run before `ShowEffect`, which chooses its animation by the `_isVideoTrap` set here.
  VideoStateCheck();
  ShowEffect();
  // The last stage of a mode shows no native ad: with 20 stages, winning stage 19 shows it and
  // winning stage 20 does not.
  if (_won.num < LobbyModel::inst().GetLevelInfo(_won.mode, _won.name).stageNum)
    _content->frmAd->Init();
  _content->frmLevel->ShowAddExpEffect(_oldLevel, _oldExp, _isLevelRewardPaid);
}

void FinishWindow::InitControl() {
  _content->frmBottom->btnNextStage->onClick.Add({this, &FinishWindow::OnNextStageClick});
  _content->frmBottom->btnWatchVideo->onClick.Add({this, &FinishWindow::OnWatchVideoClick});
  _content->frmBottom->btnRoulette->onClick.Add({this, &FinishWindow::OnUseRouletteClick});
  _content->btnHome->onClick.Add({this, &FinishWindow::OnHomeClick});
  _content->btnReplay->onClick.Add({this, &FinishWindow::OnReplayClick});
}

// The answer is kept in `_isVideoTrap` and not asked for again, so the page, the fade and the
// bookkeeping on "next" agree even if an ad's availability changes in the meantime.
void FinishWindow::VideoStateCheck() {
  _isVideoTrap = IsVideoDue();
  _content->frmBottom->ctrlState->SetPage(_isVideoTrap ? "OFFER" : "NEXT");
  if (!_isVideoTrap) return;

  _content->frmBottom->btnWatchVideo->SetTitle(
      CharModel::inst().useSettleCoinBeta()
          ? Format(GameText::COMMON_23(), ADGlobalDef::FIRST_FINISH_VIDEO_REWARD_RATIO)
          : Format("+{}", ADGlobalDef::FIRST_FINISH_VIDEO_REWARD));
  CollectOfferEvent("show");
  GameAnalytics::inst().CollectUIEvent("settle_video_button");
}

// With an offer, the next button is made transparent before the opening fade starts, and its own
// fade begins `NEXT_BUTTON_DELAY` seconds after that one ends. Without an offer it simply comes in
// with the rest.
void FinishWindow::ShowEffect() {
  if (!_isVideoTrap) return _content->bottomFade1->Play();
  _content->frmBottom->btnNextStage->SetAlpha(0);
  _content->bottomFade1->Play(
      {this, [this] { _content->frmBottom->tFadeIn->Play(1, NEXT_BUTTON_DELAY); }});
}

// Refusing during either fade keeps a quick second tap from starting another exit. Callers with
// side effects must check the result, as `OnNextStageClick` does.
bool FinishWindow::FadeOutThen(Action action) {
  if (_content->bottomFade1->IsPlaying() || _content->bottomFadeout->IsPlaying()) return false;
  _content->bottomFadeout->Play(std::move(action));
  return true;
}

void FinishWindow::OnNextStageClick() {
  if (!FadeOutThen({this, [this] { OnJoinNextStage(false); }})) return;
  _content->frmAd->OnNextStageBtnClick();
  if (!_isVideoTrap) return;
  // Passing over a visible offer uses it up just as a closed video does, so the count starts
  // again. The stored type flips as well: 0 becomes 1, and any other value becomes 0.
  Ad::AdTrap::inst().ResetCount(FIRST_PASS_FINISH);
  auto& prefs = host::Prefs::inst();
  prefs.SetInt(PrefsDef::FINISH_VIDEO_TYPE, prefs.GetInt(PrefsDef::FINISH_VIDEO_TYPE) == 0);
}

void FinishWindow::OnHomeClick() { FadeOutThen(&OnGotoLobby); }

void FinishWindow::OnReplayClick() {
  FadeOutThen([] {
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinGame();
  });
}

void FinishWindow::OnWatchVideoClick() {
  CollectOfferEvent("click");
  ShowVideo(FinishVideoType::GIVE_COIN);
}

void FinishWindow::OnUseRouletteClick() { ShowVideo(FinishVideoType::USE_ROULETTE); }

void FinishWindow::ShowVideo(FinishVideoType type) {
  AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_SETTLE,
                       {this, [this, type](bool rwd) { OnVideoClose(rwd, type); }});
}

void FinishWindow::OnVideoClose(bool rwd, FinishVideoType finishVideoType) {
  // The window may stay, under a dialog: it must neither move on again nor pay twice.
  _content->bottomFadeout->Stop();
  _content->frmBottom->ctrlState->SetPage("NEXT");
  // Moving on comes before the reward, since `PlayOn` and `OfferGame` close all windows and would
  // take a roulette opened earlier with them. The step may close this window too, so the lines
  // after it use only the arguments and shared objects, no members.
  OnJoinNextStage(true);
  if (rwd && finishVideoType == FinishVideoType::USE_ROULETTE) {
    WindowManager::Open(WindowId::ROULETTE3);
  } else if (rwd) {
    AwardCoins(ADGlobalDef::FIRST_FINISH_VIDEO_REWARD, ObtainType::OT_FINISH_VIDEO);
  }
  // The count is reset whether or not the video earned its reward.
  Ad::AdTrap::inst().ResetCount(FIRST_PASS_FINISH);
}

// The three kinds that offer another game are tried first and end the matter. The kind left at the
// end is `PLAY_ON`.
void FinishWindow::OnJoinNextStage(bool fromVideoClose) {
  const NextStep step = NextStep::After(_won);
  if (TryOpenExtendGameActive(step)) return;
  if (step.kind == NextStep::Kind::UNLOCK_GAME) return OfferGame(step.game);
  if (step.kind == NextStep::Kind::UNLOCK_MODE) return OfferMode(step.mode, fromVideoClose);
  PlayOn(fromVideoClose);
}

// The companion and an untried game replace this window, while a recommended game opens on top of
// it. The dialog's last argument is true for the companion alone.
bool FinishWindow::TryOpenExtendGameActive(const NextStep& step) {
  using enum NextStep::Kind;
  if (step.kind == EXTEND_GAME || step.kind == UNTRIED_GAME) {
    Close();
  } else if (step.kind != RECOMMENDED_GAME) {
    return false;
  }
  WindowManager::Open(WindowId::LB_EXTEND_GAME_ACTIVE, step.game, step.kind == EXTEND_GAME);
  return true;
}

void FinishWindow::OfferMode(GameMode mode, bool fromVideoClose) {
  // The back key dismisses the offer without a callback, which must not leave this window blank.
  _content->bottomFadeout->PlayReverse();
  const Action onUnlocked(this, [fromVideoClose] { PlayOn(fromVideoClose); });
  // The win is copied, so that the callback reads no member while the windows are being closed.
  // Declining further stages of the mode just played leads back to stage selection; declining a
  // new mode reopens the game at the mode that was won.
  const Action onDeclined(this, [won = _won, mode] {
    mode == won.mode ? BackToStage() : BackToGameMode(won.name, won.mode);
  });
  WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, _won.name, mode, onUnlocked, onDeclined);
}

}  // namespace cabinet
