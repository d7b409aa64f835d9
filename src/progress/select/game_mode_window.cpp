/*
 * Shows one card per mode of the selected game and leads from a tapped card, through an unlock
 * dialog where needed, to the stage list. ShowGame fills the list for either tab and sets both
 * GameSltInfo and _gameBrief; rendering and tap handling then read _gameBrief. Entering a mode and
 * going back both leave through FadeOut, which turns touch off and runs the closing action after
 * the last card's animation.
 */
#include "progress/select/game_mode_window.h"

#include "UI/Lobby/UIGameModeFrame.h"
#include "UI/Lobby/UIGameModeRender.h"
#include "ads/game_analytics.h"
#include "core/message.h"
#include "core/time_manager.h"
#include "platform/base/format.h"
#include "platform/host/prefs.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/prefs_def.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

constexpr float CARD_STEP = 0.1f;
constexpr float UNLOCK_DELAY = 1;

bool IsWaitingToPlayUnlock(GameName game, GameMode mode) {
  const auto& lobby = LobbyModel::inst();
  return lobby.waitingToPlayUnlockGame == game && lobby.waitingToPlayUnlockMode == mode;
}

// With freeUnlock at 5, a count of 0 gives LOCKED, 5 gives TRIAL and 6 gives OPEN. A mode still
// waiting for its unlock animation shows LOCKED whatever its count, so that PlayUnlock has a
// change to show.
const char* LockPage(GameName game, const LevelInfo& info) {
  const int unlockCount = LobbyModel::inst().GetUnlockCount(game, info.mode);
  if (unlockCount < 1 || IsWaitingToPlayUnlock(game, info.mode)) return "LOCKED";
  return unlockCount > info.freeUnlock ? "OPEN" : "TRIAL";
}

void PlayUnlock(UI::Lobby::UIGameModeRender& card, Action onComplete = {}) {
  card.ctrlLockState->SetPage("OPEN");
  card.jiesuo->Play(std::move(onComplete));
  // Without this reset LockPage would draw the card as locked again at the next rendering.
  LobbyModel::inst().waitingToPlayUnlockGame = GameName::DEF;
  LobbyModel::inst().waitingToPlayUnlockMode = GameMode::DEF;
}

// Sends the event only if the theme differs from the one stored at the last opening. Theme 0 is
// reported as "use_theme1".
void RecordTheme() {
  auto& prefs = host::Prefs::inst();
  const int theme = static_cast<int>(CharModel::inst().gameTheme());
  if (theme != prefs.GetInt(PrefsDef::GAME_THEME_OPEN_GAME_MODE)) {
    GameAnalytics::inst().CollectUIEvent(Format("use_theme{0}", theme + 1));
  }
  prefs.SetInt(PrefsDef::GAME_THEME_OPEN_GAME_MODE, theme);
}

}  // namespace

GameModeWindow::GameModeWindow(GameMode initMode) : _initMode(initMode) {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void GameModeWindow::OnInit() {
  WindowExtend::OnInit();
  _frmGameMode = Skin<UI::Lobby::UIGameModeFrame>();
  tk::List& list = *_frmGameMode->lstGameMode;

  // The pair has to be known before ShowGame, which marks the selected tab by it. The renderer
  // must likewise be set before ShowGame gives the list its item count.
  FindGamePair();
  _frmGameMode->ctrlShowExtend->SetIndex(_basicGame != _extendGame ? 1 : 0);
  _frmGameMode->frmTitle->InitTitle(LobbyUtils::GetGameName(GameSltInfo::inst().name));
  list.SetItemRenderer<Card>({this, &GameModeWindow::RenderCard});
  ShowGame(GameSltInfo::inst().name);
  // The mode's number serves as the card index; a mode without a card leaves the list where it is.
  if (const int index = static_cast<int>(_initMode); CardAt(index)) list.ScrollToView(index);
  PlayInit();
  TimeManager::Add(UNLOCK_DELAY, {this, &GameModeWindow::TryPlayUnlock}, false, this);

  list.onClickItem.Add({this, &GameModeWindow::OnCardClick});
  _frmGameMode->btnBasic->onClick.Add({this, [this] { ShowGame(_basicGame); }});
  _frmGameMode->btnExtend->onClick.Add({this, &GameModeWindow::OnExtendClick});
  _frmGameMode->frmTitle->calleeBack = {this, &GameModeWindow::GoBack};
  Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &GameModeWindow::OnBackMenuClick});
  RecordTheme();
}

// Takes the selected game as the basic one at first, then looks for a game that names it as its
// companion. If A has the companion B, selecting either gives A as basic and B as extended.
void GameModeWindow::FindGamePair() {
  const GameName game = GameSltInfo::inst().name;
  _basicGame = game;
  _extendGame = LobbyModel::inst().GetGameBrief(game).extendGame;
  for (const GameBrief& brief : LobbyModel::inst().cfgGame().arrGameBrief) {
    if (brief.HasExtendGame() && brief.extendGame == game) {
      _basicGame = brief.name;
      _extendGame = game;
      return;
    }
  }
}

void GameModeWindow::ShowGame(GameName game) {
  tk::List& list = *_frmGameMode->lstGameMode;
  for (int i = 0; i < list.ItemCount(); ++i) CardAt(i)->jinru->Stop();
  GameSltInfo::inst().name = game;
  // Has to be replaced before SetItemCount, because RenderCard takes its data from here.
  _gameBrief = LobbyModel::inst().GetGameBrief(game);
  RefreshExtendBtn();
  list.SetItemCount(static_cast<int>(_gameBrief.arrInfos.size()));
}

void GameModeWindow::RefreshExtendBtn() {
  _frmGameMode->btnBasic->SetSelected(_gameBrief.name == _basicGame);
  _frmGameMode->btnExtend->SetSelected(_gameBrief.name == _extendGame);
}

GameModeWindow::Card* GameModeWindow::CardAt(int index) const {
  return _frmGameMode->lstGameMode->ChildAt<Card>(index);
}

void GameModeWindow::RenderCard(int index, Card* card) {
  const LevelInfo& info = _gameBrief.arrInfos[index];
  const int passed = LobbyModel::inst().GetPassStageNum(_gameBrief.name, info.mode);
  const bool isAllPassed = passed >= info.stageNum;
  card->txtMode->SetText(LobbyUtils::GetModeName(info.mode, _gameBrief.name));
  // Wraps round when there are more modes than pages: with 4 pages, index 5 uses page 1.
  card->ctrlMode->SetIndex(index % card->ctrlMode->PageCount());
  card->comPorgress->SetMax(info.stageNum);
  card->comPorgress->SetValue(passed);
  // The division rounds down, so 199 of 200 shows 99% and 100% does not appear early. A mode with
  // 0 stages counts as all passed, which also avoids dividing by zero.
  card->txtProgress->SetText(isAllPassed ? "" : Format("{}%", passed * 100 / info.stageNum));
  card->txtProgressDown->SetText(Format("{}/{}", passed, info.stageNum));
  card->ctrlAllPassed->SetIndex(isAllPassed ? 1 : 0);
  card->ctrlLockState->SetPage(LockPage(_gameBrief.name, info));
  card->txtUnlockCoin->SetText(std::to_string(info.unlockCoin));
}

// The lock of the game is tested before that of the mode, except for the free mode. A count up to
// and including freeUnlock opens the mode dialog, so a card on TRIAL gets it too.
void GameModeWindow::OnCardClick(int index) {
  auto& lobby = LobbyModel::inst();
  const GameName game = _gameBrief.name;
  const LevelInfo& info = _gameBrief.arrInfos[index];
  const int unlockCount = lobby.GetUnlockCount(game, info.mode);
  if (info.mode != GameUnlockDefine::GAME_FREE_UNLOCK_MODE &&
      lobby.GetUnlockState(game) != UnlockState::UNLOCK) {
    WindowManager::Open(WindowId::GAME_UNLOCK, game,
                        Action(this, [this, index] { EnterMode(index); }), Action());
  } else if (unlockCount <= info.freeUnlock) {
    WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, game, info.mode,
                        Action(this, [this, index] { OnModeUnlocked(index); }), Action());
  } else {
    EnterMode(index);
  }
}

void GameModeWindow::OnModeUnlocked(int index) {
  const LevelInfo& info = _gameBrief.arrInfos[index];
  // A mode that is still not fully unlocked is entered without the animation.
  if (LobbyModel::inst().GetUnlockCount(_gameBrief.name, info.mode) < info.stageNum) {
    return EnterMode(index);
  }
  _frmGameMode->SetTouchable(false);
  PlayUnlock(*CardAt(index), {this, [this, index] { EnterMode(index); }});
}

void GameModeWindow::OnExtendClick() {
  // The companion has no test of its own here: its tab opens once the basic game is unlocked.
  if (LobbyModel::inst().GetUnlockState(_basicGame) == UnlockState::UNLOCK) {
    return ChangeToExtendGame();
  }
  WindowManager::Open(WindowId::GAME_UNLOCK, _basicGame,
                      Action(this, &GameModeWindow::ChangeToExtendGame), Action());
}

void GameModeWindow::OnBackMenuClick() {
  // Touch is off during a fade or an unlock animation, so a back press then cannot start a second
  // way out.
  if (_frmGameMode->IsTouchable() && isTopWindow()) GoBack();
}

void GameModeWindow::GoBack() {
  FadeOut({this, [this] {
             Close();
             LobbyUtils::GoToLobby();
           }});
}

void GameModeWindow::EnterMode(int index) {
  FadeOut({this, [this, mode = _gameBrief.arrInfos[index].mode] {
             LobbyUtils::OpenGameStage(mode);
             Close();
           }});
}

void GameModeWindow::PlayInit() {
  // Card 0 starts without delay and card 3 with 0.3. The loop ends at the first index without a
  // card.
  for (int i = 0; Card* card = CardAt(i); ++i) card->jinru->Play(1, i * CARD_STEP);
}

void GameModeWindow::TryPlayUnlock() {
  const int index = static_cast<int>(LobbyModel::inst().waitingToPlayUnlockMode);
  // The tab may have changed during UNLOCK_DELAY, so the waiting game is compared with the one
  // shown now.
  if (LobbyModel::inst().waitingToPlayUnlockGame == _gameBrief.name && CardAt(index)) {
    PlayUnlock(*CardAt(index));
  }
}

void GameModeWindow::FadeOut(Action end) {
  _frmGameMode->SetTouchable(false);
  const Rect view = _frmGameMode->lstGameMode->GlobalBox();
  std::vector<Card*> inView;
  for (int i = 0; Card* card = CardAt(i); ++i) {
    card->jinru->Stop();
    if (card->GlobalBox().Overlaps(view)) inView.push_back(card);
  }
  // With no card in view no animation would ever call end, so it is called directly.
  if (inView.empty()) return end();

  float delay = 0;
  for (Card* card : inView) {
    // Three cards get the delays 0.1, 0.2 and 0.3. Only the last one carries end, so it runs once.
    card->tuichu->Play(1, delay += CARD_STEP, card == inView.back() ? end : Action());
  }
}

}  // namespace cabinet
