/*
 * Plays the line puzzles through the running app: taps and drags go in at screen points, and the
 * checks read widgets and the singletons behind them. A shared fixture launches the app and reads
 * the hint, the try count and the tip charge; one fixture per puzzle kind turns puzzle coordinates
 * into screen points. A level must be joined before its widgets are looked up or drawn on. The
 * waits matter, since some touches are meant to land during an animation and others after it.
 */
#include <gmock/gmock.h>

#include <set>

#include "UI/Common/UIAdGameTipsCom.h"
#include "games/lines/board_units.h"
#include "games/lines/curve/rules/curve_model.h"
#include "games/lines/oneline/view/play_window.h"
#include "games/lines/weave/rules/grid_layout.h"
#include "games/lines/weave/rules/weave_model.h"
#include "i18n/langue_code.h"
#include "i18n/langue_model.h"
#include "levels/play.h"
#include "lobby/reward/seven_reward_tool.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/host/audio.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/text_field.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "support/app_test.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using enum GameName;
using GameMode::EASY, GameMode::NORMAL, GameMode::ELITE2;
using testing::ElementsAre;

class LineGames : public test::AppTest {
 protected:
  LineGames() {
    Launch();
    // The daily reward is marked as taken, or it would open over the games.
    SevenRewardTool::inst().SaveRewardInfo();
  }

  static int Tries() { return RouletteModel::inst().tryCount(); }
  static int TipsCharged() { return CharModel::inst().FreeTipCnt(); }
  /// What the stuck hint points at.
  std::string Hint() const {
    // If both are on show, reset is the one reported; an empty text means neither is.
    return driver->Find("atReset") ? "reset" : driver->Find("atTip") ? "tip" : "";
  }
  /// Taps a button, and waits out whatever it starts.
  void Use(const char* button) {
    driver->Tap(button);
    driver->Wait(1.7f);
  }
};

TEST_F(LineGames, EachIsWonOnceAndLeftByBackAndHome) {
  for (GameName game : {ONE_LINE, ONE_LINE_EXTEND, WEAVE_LINE, ONE_LINE_CURVE}) {
    SCOPED_TRACE(EnumName(game));
    driver->Join({game, NORMAL, 3});
    driver->Back();
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::LB_GAME_STAGE));
    driver->Join({game, NORMAL, 3});
    driver->Tap("btnHome");
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::LOBBY));

    driver->Join({game, NORMAL, 3});
    levels::Solve(*driver);
    driver->Tap("comAdTips");
    EXPECT_EQ(TipsCharged(), 0);
    driver->Wait(1.3f);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::FINISH));
  }
}

TEST_F(LineGames, EachIsReachedFromItsLobbyCard) {
  for (GameName game : {ONE_LINE, WEAVE_LINE, ONE_LINE_CURVE}) {
    SCOPED_TRACE(EnumName(game));
    LobbyModel::inst().SaveUnlockState(game, UnlockState::UNLOCK);
    WindowManager::CloseAllWindow();
    LobbyUtils::OpenLobby();
    const auto& order = LobbyModel::inst().arrGameShowOrder;
    // A card's index in the list is the game's place in the show order, and it must be in view
    // before a tap can hit it.
    const int card = static_cast<int>(std::ranges::find(order, game) - order.begin());
    driver->Get<tk::List>("lstGames").ScrollToView(card);
    driver->Wait(1);
    // A game that was never played starts at once.
    driver->Tap(Format("lstGames/{0}", card));
    driver->Wait(1);
    EXPECT_EQ(GameSltInfo::inst(), (GameSltInfo{game, EASY, 1}));
    levels::Solve(*driver);
  }
}

class OneLinePlay : public LineGames {
 protected:
  // A one-line level must be open, for the search result is dereferenced.
  oneline::PlayWindow& Window() { return *driver->FindOfType<oneline::PlayWindow>(); }
  const std::vector<int>& Passed() { return Window().GetStroke()->Points(); }
  Vec2 At(int point) { return Window().GetBoard()->GetUIPoint(point).GlobalBox().Center(); }
  void Draw(const std::vector<int>& points) {
    std::vector<Vec2> places;
    for (int point : points) places.push_back(At(point));
    driver->Drag(places);
  }
};

// Level 1_1 is a ring of five points. 1_10 is a square whose answer is 0 1 2 0 3 2, with arrows
// from 1 to 2 and from 0 to 3.

TEST_F(OneLinePlay, TheTutorialsHandLeadsAlongTheAnswer) {
  driver->Join({ONE_LINE, EASY, 1});
  // Point 4 is next to 0 on the ring but lies against the answer, so the drag leaves nothing, not
  // even point 0.
  Draw({0, 4});
  EXPECT_THAT(Passed(), ElementsAre());
  Draw({0, 1});
  EXPECT_LT(glm::distance(driver->Get("hand").Parent()->LocalToGlobal({22, 22}), At(1)), 6);
  for (int point : {2, 3, 4, 0}) driver->Tap(At(point));
  EXPECT_TRUE(Window().GetStroke()->CheckIsComplete());
  EXPECT_FALSE(driver->Find("hand"));
}

TEST_F(OneLinePlay, QuickLinksClimbTheScale) {
  driver->Join({ONE_LINE, EASY, 10});
  auto& heard = host::SilentAudio::inst().effects;
  heard.clear();
  Draw({0, 1, 2});
  // One drag over three points climbs notes 1 to 3; six seconds of rest send the next link back to
  // note 1.
  driver->Wait(6);
  driver->Tap(At(0));
  const auto note = [](int step) { return Format("Sound/OneLine/1line_connect{0}", step); };
  EXPECT_THAT(heard, ElementsAre(note(1), note(2), note(3), note(1)));
}

TEST_F(OneLinePlay, ATouchOnABarDrawsNothing) {
  driver->Join({ONE_LINE, EASY, 10});
  Draw({0, 1});
  // Point 2 is a legal step from 1, so it would join the stroke if either touch counted.
  for (Vec2 start : {Vec2(320, 60), Vec2(424, 1120)}) driver->Drag({start, At(2)});
  EXPECT_THAT(Passed(), ElementsAre(0, 1));
}

TEST_F(OneLinePlay, TheStuckGuideMovesOnFromResetToTipToNothing) {
  driver->Join({ONE_LINE, EASY, 10});
  // The stroke 1 2 3 is a dead end: the arrow forbids going from 3 to 0, and the link back to 2 is
  // used. It asks for a reset three times, and the try count reads 0, 0 and 1 after them.
  for (int tries : {0, 0, 1}) {
    Draw({1, 2, 3});
    EXPECT_EQ(Hint(), "reset");
    Use("btnReset");
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(Tries(), tries);
  }
  Draw({1, 2, 3});
  // The fourth time the hint turns to the tip, and an undo is enough to clear it.
  EXPECT_EQ(Hint(), "tip");
  Use("btnUndo");
  EXPECT_EQ(Hint(), "");
  EXPECT_EQ(Tries(), 2);

  Use("comAdTips");
  Use("comAdTips");
  driver->Join({ONE_LINE, EASY, 10});
  Draw({1, 2, 3});
  EXPECT_EQ(Hint(), "");
}

TEST_F(OneLinePlay, APointShowsItsRevealedStepsInTurn) {
  driver->Join({ONE_LINE, EASY, 10});
  for (int i = 0; i < 3; ++i) Use("comAdTips");
  EXPECT_EQ(TipsCharged(), 2);
  // The answer 0 1 2 0 3 2 visits point 0 as its start and as step 4, so its label changes between
  // S and 4. Three looks a second apart catch both, and the set drops repeats.
  std::set<std::string> labels;
  for (int i = 0; i < 3; ++i, driver->Wait(1)) {
    labels.insert(Window().GetBoard()->GetUIPoint(0).txtHint->Text());
  }
  EXPECT_THAT(labels, ElementsAre("4", "S"));
}

class WeavePlay : public LineGames {
 protected:
  Vec2 At(geo::Point place) {
    const tk::Widget& frame = driver->Get("frmPlay");
    return frame.LocalToGlobal(weave::GridLayout{frame.Size()}.At(place));
  }
  // Grips the line at its middle and drops it on the point: {{6, 8}, 22} is a drag from (2, 1) to
  // (2, 4).
  void Drag(const weave::Move& move) {
    driver->Drag(
        {At(move.line.Segment().PointAt(0.5)), At(weave::GetPointColumnAndLine(move.point))});
  }
  /// The square of 1_2, with corners 6, 8, 18 and 16, and no move forced.
  void JoinFreeSquare() {
    driver->Join({WEAVE_LINE, EASY, 2});
    // Must come after Join, because opening this tutorial level leaves a forced move that would
    // refuse the tests' own drags.
    model.tipStep = 0;
  }

  weave::WeaveLineModel& model = weave::WeaveLineModel::inst();
};

TEST_F(WeavePlay, TheTutorialShowsOneMoveAndRefusesOthers) {
  driver->Join({WEAVE_LINE, EASY, 2});
  Drag({{16, 18}, 12});
  EXPECT_TRUE(model.lstOperationModel.empty());
  Use("comAdTips");
  EXPECT_EQ(TipsCharged(), 0);
  EXPECT_TRUE(driver->Find("hand") && driver->Find("frmGuideMask"));
  levels::Solve(*driver);
  EXPECT_FALSE(driver->Find("hand") || driver->Find("frmGuideMask"));
}

TEST_F(WeavePlay, ACrossingIsMarkedAndItsDropRefused) {
  JoinFreeSquare();
  driver->Press(At({2, 1}));
  // Lines from 6 and 8 to 22 would cut through 16-18 on row 3, so the mark shows while the finger
  // is still down.
  driver->SlideTo(At({2, 4}));
  EXPECT_TRUE(driver->Find("imgMark"));
  driver->SlideTo(At({2.5, 3.5}));
  EXPECT_FALSE(driver->Find("imgMark"));
  driver->Release();
  Drag({{6, 8}, 22});
  EXPECT_FALSE(driver->Find("imgMark"));
  EXPECT_TRUE(model.lstOperationModel.empty());
  EXPECT_EQ(Tries(), 2);
}

TEST_F(WeavePlay, NoEffectLeavesASegmentUnseen) {
  JoinFreeSquare();
  // Counts lines at full size under an opaque parent, so a segment left behind by an unfinished
  // effect is missed. Line images centred outside the board do not count.
  const auto countSeen = [&] {
    const tk::Widget& board = driver->Get("frmPlay");
    return std::ranges::count_if(driver->Widgets(), [&](const tk::Widget* part) {
      return part->name == "imgLine" && board.GlobalBox().Contains(part->GlobalBox().Center()) &&
             part->Scale() == Vec2(1) && part->Parent()->Alpha() == 1;
    });
  };
  // The first drag is refused and starts a shake; the second is legal and replaces 16-18 by 16-22
  // and 18-22, making four lines five.
  Drag({{6, 8}, 22});
  Drag({{16, 18}, 22});
  EXPECT_EQ(countSeen(), 5) << "a move during a shake";
  EXPECT_EQ(Hint(), "reset");

  driver->Tap("btnUndo");
  EXPECT_EQ(Hint(), "reset");
  driver->Tap("btnReset");
  // This drag lands while the reset still plays and must add nothing to the four sides.
  Drag({{16, 18}, 22});
  driver->Wait(0.8f);
  EXPECT_EQ(countSeen(), 4) << "a reset during a shake, and a touch during the reset";
  EXPECT_EQ(Hint(), "");
  EXPECT_EQ(Tries(), 2);
}

TEST_F(WeavePlay, ATipPointsAtTheForcedMove) {
  driver->Join({WEAVE_LINE, ELITE2, 20});
  Use("comAdTips");
  for (int i = 0; i < 3; ++i) {
    const weave::Move move = model.ForcedMove().value();
    const tk::Widget& arrow = *driver->Get("imgArrow").Parent();
    const Vec2 head = arrow.LocalToGlobal({arrow.Width() / 2, arrow.Height()});
    EXPECT_LT(glm::distance(head, At(weave::GetPointColumnAndLine(move.point))), 1);
    Drag(move);
  }
  EXPECT_FALSE(driver->Find("imgArrow"));
}

TEST_F(WeavePlay, TheTutorialsCaptionsReadClearOfTheTopBarTheGoalAndTheBoard) {
  for (const auto& [code, name] : LangueDef::LANGUES) {
    LangueModel::inst().ChangeLangue(code);
    LangueModel::inst().Init();
    for (const auto& [mode, stage] : {std::pair(EASY, 1), {EASY, 2}, {ELITE2, 1}}) {
      SCOPED_TRACE(fmt::format("{} {}", code, stage));
      driver->Join({WEAVE_LINE, mode, stage});
      auto& captions = driver->Get<tk::Component>("frmMask2");
      // One unit is taken off the far corner, so captions that end flush with the window's edge
      // still pass.
      EXPECT_TRUE(driver->Get("WEAVE_LINE").GlobalBox().Contains(captions.GlobalBox().Max() - 1.f));
      for (const char* other : {"frmTop", "frmMask3", "frmGoal", "frmPlay"}) {
        EXPECT_FALSE(captions.GlobalBox().Overlaps(driver->Get(other).GlobalBox())) << other;
      }
      tk::Controller& step = *captions.FindController("ctrlGuideStep");
      for (int page = 0; page < step.PageCount(); ++page) {
        step.SetIndex(page);
        for (const tk::Widget* part : captions.Children()) {
          const auto* text = dynamic_cast<const tk::TextField*>(part);
          if (text && text->IsShown()) {
            EXPECT_GE(text->Layout().FontSize(), 20) << text->Text();
          }
        }
      }
    }
  }
  // The language is held in a singleton, so the last one of the table must not be left there.
  LangueModel::inst().ChangeLangue(LangueCode::EN_US);
}

class CurvePlay : public LineGames {
 protected:
  // Follows the curve through five samples, two of them close to the ends, and maps each from the
  // model to the board and then to the screen.
  void Draw(curve::OneLineCurveModel::Draw draw) {
    std::vector<Vec2> places;
    for (double share : {0.0, 0.15, 0.5, 0.85, 1.0}) {
      const Vec2 place = model.GetPosition(draw.curveIndex, draw.ParameterAt(share));
      places.push_back(driver->Get("grpPlayHolder").LocalToGlobal(lines::ToBoard(place)));
    }
    driver->Drag(places);
  }

  curve::OneLineCurveModel& model = curve::OneLineCurveModel::inst();
};

// Level 1_3 is a fish: two curves for the body, three for the tail.

TEST_F(CurvePlay, AStuckPlayerIsPointedOnAndUndoRunsBack) {
  driver->Join({ONE_LINE_CURVE, EASY, 3});
  Draw({1, false});
  Draw({0, false});
  // Drawn this way, curves 1 and 0 end where no undrawn curve goes on, so the hint asks for a
  // reset.
  EXPECT_EQ(Hint(), "reset");
  driver->Tap("btnUndo");
  driver->Tap("btnUndo");
  driver->Wait(0.6f);
  EXPECT_EQ(model.lstDrawModel.size(), 1u) << "the second tap came during the animation";
  EXPECT_EQ(Hint(), "");
  Draw({2, false});
  EXPECT_EQ(model.lstDrawModel.size(), 2u);

  const int color = model.mainColor();
  Use("btnReset");
  EXPECT_TRUE(model.lstDrawModel.empty());
  EXPECT_NE(model.mainColor(), color);
  EXPECT_EQ(Tries(), 2);
}

TEST_F(CurvePlay, TipsDrawForGoodAndEndInTheWin) {
  driver->Join({ONE_LINE_CURVE, EASY, 3});
  Draw({3, true});
  Use("comAdTips");
  // Neither undo nor reset may remove what a tip has drawn.
  Use("btnUndo");
  Use("btnReset");
  EXPECT_EQ(model.lstDrawModel.size(), 3u);
  EXPECT_EQ(Tries(), 1);

  driver->Tap("comAdTips");
  // The model is complete before the finish window opens, and in that gap the tip button must
  // refuse another tip.
  driver->Wait(1.2f);
  EXPECT_TRUE(model.CheckComplete());
  EXPECT_FALSE(driver->Get<UI::Common::UIAdGameTipsCom>("comAdTips").calleeInvokeTip());
  driver->Wait(1.3f);
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::FINISH));
}

}  // namespace
}  // namespace cabinet
