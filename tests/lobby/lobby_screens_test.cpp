/*
 * Drives the home screen as a player would: game cards, tabs, the back button, the shop, the brain
 * page and its rank list, and the portal shown while a scene loads. The fixture finds cards by
 * their place in the lobby's display order and scrolls to those out of view. Tests tap, let
 * animations rest, then compare open windows, texts and models. Window lists are in order of id,
 * not of opening. RadarShape is tested without the app.
 */
#include "UI/Brain/UIBrainRankRender.h"
#include "UI/Lobby/UIGameRender.h"
#include "UI/Lobby/UIScenePortalFrame.h"
#include "core/message.h"
#include "lobby/brain/radar_shape.h"
#include "lobby/home/game_scene_portal_window.h"
#include "lobby_app_test.h"
#include "platform/host/device.h"
#include "platform/toolkit/list.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "ui/win_tool.h"

namespace cabinet {
namespace {

using enum WindowId;

class LobbyScreens : public test::LobbyAppTest {
 protected:
  /// The name by which the driver finds the game's card.
  static std::string Card(GameName game) {
    // The index in the list is the game's place in the display order, so the name stays right if
    // that order changes. The game must be in the order; otherwise the index is one past the end.
    const auto& games = LobbyModel::inst().arrGameShowOrder;
    return fmt::format("lstGames/{}", std::ranges::find(games, game) - games.begin());
  }

  bool IsInView(GameName game) {
    return app.Get("lstGames").GlobalBox().Contains(app.Get(Card(game)).GlobalBox().Center());
  }

  void ScrollTo(GameName game) {
    // Each drag moves up by 200 and gets two seconds to settle. It only goes forward through the
    // list, and after 20 drags it gives up without failing, so the caller's next check has to
    // notice.
    for (int drags = 0; drags < 20 && !IsInView(game); ++drags) {
      app.Drag({{320, 700}, {320, 500}});
      app.Wait(2);
    }
  }
};

TEST_F(LobbyScreens, ACardStartsANewGameAndListsTheModesOfAPlayedOne) {
  EXPECT_EQ(OpenWindows(), Ids{LOBBY});
  Tap(Card(GameName::FLOW));
  // A game without wins skips the choice of mode and starts at its first stage.
  EXPECT_EQ(GameSltInfo::inst(), (GameSltInfo{GameName::FLOW, GameMode::EASY, 1}));
  EXPECT_FALSE(WindowManager::IsOpened(LOBBY));

  Win(GameName::FLOW, GameMode::EASY, 1);
  Win(GameName::FLOW_EXTEND, GameMode::EASY, 1);
  WindowManager::CloseAllWindow();
  Open(LOBBY);
  // The card adds the base game and its extension: one win in each makes 2.
  EXPECT_EQ(Text(Card(GameName::FLOW) + "/lblPassed"), "2");
  EXPECT_TRUE(app.Find(Card(GameName::FLOW) + "/lastPlayLabel"));

  Tap(Card(GameName::FLOW));
  // The mode window comes with a delay, and until then the lobby holds touches back: this tap must
  // not open the settings.
  app.Tap("btnSetting");
  EXPECT_EQ(OpenWindows(), Ids{LOBBY});
  app.Wait(1);
  EXPECT_EQ(OpenWindows(), Ids{LB_GAME_MODE});
}

TEST_F(LobbyScreens, ACardsPendingTapEndsWithTheLobby) {
  Win(GameName::ONE_LINE, GameMode::EASY, 1);
  Tap(Card(GameName::ONE_LINE));
  WindowManager::CloseAllWindow();
  Open(LOBBY);
  // Longer than the delay after which the mode window would have appeared, so a tap that outlived
  // its lobby would show here.
  app.Wait(2);
  EXPECT_EQ(OpenWindows(), Ids{LOBBY});
}

TEST_F(LobbyScreens, ALockedCardOffersTheGameAndTheListComesBackToIt) {
  constexpr GameName GAME = GameName::FOLDING_BLOCKS;
  CharModel::inst().AddGold(5000);
  ScrollTo(GAME);
  EXPECT_TRUE(app.Find(Card(GAME) + "/imgLv"));
  Tap(Card(GAME));
  EXPECT_EQ(OpenWindows(), (Ids{LOBBY, GAME_UNLOCK}));
  Tap("btnCoinUnlock");
  Tap("btnConfirm");
  EXPECT_EQ(GameSltInfo::inst().name, GAME);

  WindowManager::CloseAllWindow();
  Open(LOBBY);
  // No scrolling happens after the reopening: the list itself has to return to the game last
  // chosen.
  EXPECT_TRUE(IsInView(GAME));
  EXPECT_FALSE(app.Find(Card(GAME) + "/imgLv"));
}

TEST_F(LobbyScreens, CardsThatFadeInTakeTouchesAgain) {
  // A fade can end by running its course or by being stopped. Both must leave the card touchable
  // and at its own place; the stop must do so at once, without a frame in between.
  for (const bool isStopped : {false, true}) {
    Message::Send(MsgType::LB_PLAY_GAME_FADE_IN);
    const auto& card = app.Get<UI::Lobby::UIGameRender>("lstGames/3");
    app.Step();
    EXPECT_FALSE(card.IsTouchable());
    EXPECT_LT(card.groupHolder->GlobalBox().Max().x, 0);
    isStopped ? Message::Send(MsgType::LB_STOP_GAME_FADE) : app.Wait(1);
    EXPECT_TRUE(card.IsTouchable());
    EXPECT_EQ(card.groupHolder->Offset(), Vec2());
  }
}

TEST_F(LobbyScreens, OnlyTwoQuickBackPressesQuit) {
  app.Back();
  app.Wait(0.35f);
  // Too late to pair with the first press, this one counts as the first of a new pair, which the
  // next press completes.
  app.Back();
  EXPECT_FALSE(app.HasQuit());
  app.Back();
  EXPECT_TRUE(app.HasQuit());
}

TEST_F(LobbyScreens, EveryTabReachesEveryOther) {
  const std::pair<std::string, Ids> tabs[] = {{"btnMain", {LOBBY}},
                                              {"btnBrain", {LOBBY, BRAIN}},
                                              {"btnPurchase", {PURCHASE, LOBBY}},
                                              {"btnSetting", {SETTING, LOBBY}}};
  for (const auto& [from, unused] : tabs) {
    for (const auto& [to, windows] : tabs) {
      SCOPED_TRACE(from + " to " + to);
      app.Tap(from);
      // Going from the shop to the main tab opens this window. When the previous round ended in
      // the shop and this one starts from btnMain, it is already open and would spoil the check
      // after the second tap.
      WindowManager::Close(AD_EARN_COIN);
      app.Tap(to);
      EXPECT_EQ(WindowManager::IsOpened(AD_EARN_COIN), from == "btnPurchase" && to == "btnMain");
      WindowManager::Close(AD_EARN_COIN);
      EXPECT_EQ(OpenWindows(), windows);
    }
  }
}

TEST_F(LobbyScreens, AChosenThemeSurvivesARelaunch) {
  Tap("btnPurchase");
  Tap("lstTheme/2");
  Relaunch();
  EXPECT_EQ(CharModel::inst().gameTheme(), GameTheme::NIGHT);

  // Set before the shop is opened again. The theme tapped as entry 2 is now looked for at entry 1,
  // so a position in the list does not identify a theme.
  host::Device::inst().language = host::SystemLanguage::ARABIC;
  Tap("btnPurchase");
  EXPECT_EQ(app.Get<tk::List>("lstTheme").ItemCount(), 3);
  EXPECT_EQ(app.Get<tk::Component>("lstTheme/1/btnUse").FindController("ctrlUse")->Index(), 1);
}

TEST_F(LobbyScreens, AwayFromTheLobbyTheShopIsLeftByItsBackButton) {
  WindowManager::CloseAllWindow();
  Open(PURCHASE);
  // Without a lobby behind it the shop has no tabs. Its back button leads to the offer of a video
  // instead, which pays 25 coins and leaves no window open.
  EXPECT_FALSE(app.Find("btnMain"));
  Tap("btnBack");
  Tap("btnPlay");
  Tap("btnReceive");
  EXPECT_EQ(Gold(), 25);
  EXPECT_EQ(OpenWindows(), Ids{});
}

TEST_F(LobbyScreens, TheRadarGrowsWithPlayAndTheBadgeShowsUntilItIsSeen) {
  Win(GameName::SUDOKU, GameMode::EASY, 10);
  WindowManager::CloseAllWindow();
  Open(LOBBY);
  EXPECT_TRUE(app.Find("btnBrain/imgTip"));
  Tap("btnSetting");
  Tap("btnBrain");
  const float spoke = app.Get("frmLine2").Width();

  Win(GameName::SUDOKU, GameMode::NORMAL, 10);
  // The page is still open, so the radar must follow the second set of wins by itself. Ten easy
  // stages are worth 2 and ten normal ones 2 more, which doubles the spoke.
  EXPECT_FLOAT_EQ(app.Get("frmLine2").Width(), 2 * spoke);
  EXPECT_EQ(Text("txtTotalBrain"), "Brain score: 4");
  EXPECT_EQ(Text("lstBrainAttribute/1/txtBrainTop"), "96%");
  Tap("btnMain");
  EXPECT_FALSE(app.Find("btnBrain/imgTip"));
}

TEST_F(LobbyScreens, TheRankListEndsInOrderWithThePlayerInView) {
  // The player's rank lies one above or below 10 less the passed modes: 9 or 11 with none, 6 or 8
  // with three.
  for (const int passedModes : {0, 3}) {
    for (int mode = 0; mode < passedModes; ++mode) {
      LobbyModel::inst().SavePassStageNum(GameName::FLOW, static_cast<GameMode>(mode), 999);
    }
    GameSltInfo::inst().name = GameName::FLOW;
    Open(BRAIN_RANK);
    app.Wait(2.5f);

    const auto row = [&](int i) -> auto& {
      return app.Get<UI::Brain::UIBrainRankRender>(fmt::format("frmRender{}", i));
    };
    for (int i = 0; i < 15; ++i) {
      // Rows are compared by position because their index says nothing about their rank: the
      // player is row 14 wherever it stands. The distance between rows 0 and 1 is one place, so a
      // row eight such distances below row 0 must read 9.
      const float placesDown = (row(i).Y() - row(0).Y()) / (row(1).Y() - row(0).Y());
      EXPECT_NEAR(std::stoi(row(i).txtRank->Text()), placesDown + 1, 0.01) << "row " << i;
    }
    EXPECT_EQ(std::abs(std::stoi(row(14).txtRank->Text()) - (10 - passedModes)), 1);
    EXPECT_TRUE(app.Get("frmRenders").GlobalBox().Contains(row(14).GlobalBox().Center()));
    Tap("btnClose");
    EXPECT_EQ(OpenWindows(), Ids{LOBBY});
  }
}

TEST(RadarShape, ValuesBetweenZerosShowAsSpokesAndTheRestAsAnArea) {
  // With a limit of 5 a full spoke is 175 long, so a value of 2 gives 2 / 5 of it, 70.
  // Neighbouring values span an area, and the last axis is a neighbour of the first: {2, 0, 0, 0,
  // 2} has three corners. In {2, 2, 0, 2, 0} the first two form an area while the lone one stays a
  // spoke.
  struct Case {
    std::array<int, 5> byAxis;
    std::size_t corners;
    std::array<float, 5> spokes;
  };
  for (const auto& [byAxis, corners, spokes] : {
           Case{{0, 0, 0, 0, 0}, 0, {}},
           {{0, 0, 0, 0, 2}, 0, {0, 0, 0, 0, 70}},
           {{2, 0, 0, 0, 2}, 3, {}},
           {{5, 0, 2, 0, 0}, 0, {175, 0, 70, 0, 0}},
           {{2, 2, 0, 2, 0}, 3, {0, 0, 0, 70, 0}},
           {{1, 2, 3, 4, 5}, 5, {}},
       }) {
    BrainValues values;
    // Values are stored by brain type; AXES turns a place around the chart into its type, so
    // neighbours in byAxis are neighbours in the drawing.
    for (int axis = 0; axis < 5; ++axis) values[RadarShape::AXES[axis]] = byAxis[axis];
    const RadarShape shape(values, 5);
    EXPECT_EQ(shape.outline.size(), corners) << testing::PrintToString(byAxis);
    EXPECT_EQ(shape.spokes, spokes) << testing::PrintToString(byAxis);
  }
}

TEST_F(LobbyScreens, TheScenePortalCoversTheScreenAndGoesWithTheScene) {
  using namespace UI::Lobby;
  WinTool::InitWindowPackage(
      nullptr, "Lobby",
      {WinTool::Window<GameScenePortalWindow, UIScenePortalFrame>(LB_LOADING_SCENE)});
  Open(LB_LOADING_SCENE);
  // The portal lies over the card, so the tap must start no game and leave the lobby open.
  Tap(Card(GameName::FLOW));
  EXPECT_EQ(OpenWindows(), (Ids{LOBBY, LB_LOADING_SCENE}));
  LobbyUtils::LoadScene("Lobby");
  app.Wait(1);
  EXPECT_EQ(OpenWindows(), Ids{LOBBY});
}

}  // namespace
}  // namespace cabinet
