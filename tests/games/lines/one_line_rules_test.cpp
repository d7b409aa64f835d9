/*
 * Checks figures of points and links, the search for a way through them, and the stroke that a
 * player draws along them. Figure lays out eight points and links them, and Game loads such a
 * figure into a model, puts a stroke on it and counts how often it got stuck or won. A stroke
 * starts with Begin, and TryPassPoint then tells for each further point whether the move was
 * allowed.
 */
#include <gmock/gmock.h>

#include "games/lines/oneline/rules/path_tool.h"
#include "games/lines/oneline/rules/stroke.h"
#include "platform/base/strings.h"
#include "support/log_capture.h"

namespace cabinet::oneline {
namespace {

using Points = std::vector<int>;
using testing::ElementsAre;

/// Eight points in two rows, two units apart:  0 1 2 3  over  4 5 6 7.
PathData Figure(std::initializer_list<Points> plainPaths) {
  PathData data;
  // Point 5, for example, lies at (2, -2): column 1 of the second row.
  for (int i = 0; i < 8; ++i) data.AddPoint({i % 4 * 2, i / 4 * -2});
  for (const Points& path : plainPaths) {
    for (std::size_t i = 1; i < path.size(); ++i) data.LinkPoint(path[i - 1], path[i]);
  }
  return data;
}

struct Game : Tracked {
  // The model is declared before the stroke and gets its data in the comma expression, so the
  // stroke starts on a loaded figure.
  explicit Game(const PathData& data, bool followsAnswer = false)
      : stroke((model.InitStageData(data), model), followsAnswer) {
    stroke.onStuck.Add({this, [this] { ++stuck; }});
    stroke.onComplete.Add({this, [this] { ++wins; }});
  }
  /// Gives whether every move was allowed.
  bool Draw(const Points& points) {
    stroke.Begin(points[0]);
    // Stops at the first refused point; those after it are not tried.
    return std::all_of(points.begin() + 1, points.end(),
                       [&](int p) { return stroke.TryPassPoint(p); });
  }

  OneLineModel model;
  Stroke stroke;
  int stuck = 0, wins = 0;
};

TEST(OneLineFormat, WhatIsWrittenIsReadBack) {
  // The link between 2 and 4 is made twice, once from each end, and is read back as one.
  PathData data = Figure({{2, 7}, {4, 2}, {2, 4}});
  data.dicPointPos[0].x = 0.12345f;
  data.DoubleLinkPoint(5, 0);
  data.ArrowLinkPoint(6, 0);
  data.DynamicArrowLinkPoint(6, 1);
  data.DoubleArrowLinkPoint(6, 3);
  data.DoubleArrowLinkPoint(6, 5);
  // Removes the link that was made from 6 to 5, though its ends are named the other way round.
  data.RemoveLink(5, 6, true);
  for (int point : {3, 1, 7}) data.SetTransfer(point);
  data.RemovePoint(1);
  // Point 1 has just been removed, so its number is free and given out again. Its transfer mark
  // and the link from 6 went with it, as the checks below show.
  EXPECT_EQ(data.AddPoint({}), 1);

  PathData read;
  ASSERT_TRUE(read.ParseFromJson(data.ParseToJson({2, 4})));
  // Coordinates are written with three decimals.
  EXPECT_EQ(read.dicPointPos[0], Vec3(0.123f, 0, 0));
  EXPECT_THAT(read.dicPointLink[2], ElementsAre(4, 7));
  EXPECT_THAT(read.dicDoublePointLink[0], ElementsAre(5));
  EXPECT_THAT(read.dicArrowPointLink[6], ElementsAre(0));
  EXPECT_THAT(read.dicDynamicArrowPointLink[6], ElementsAre());
  EXPECT_THAT(read.dicDoublicArrowPointLink[6], ElementsAre(3));
  EXPECT_THAT(read.lstTransferPoint, ElementsAre(3, 7));
  EXPECT_EQ(read.lstResultPath, (Points{2, 4}));
}

TEST(OneLineFormat, ABadTextIsLoggedAndChangesNothing) {
  const std::string good = R"({"result": "5,1", "transferPoints": "[]", "points": [
      {"index": 5, "x": 0.0, "y": 0.0, "z": 0.0, "link": "", "doubleLink": "", "arrowLink": ""},
      {"index": 1, "x": 1.0, "y": 0.0, "z": 0.0, "link": "5", "doubleLink": "", "arrowLink": ""}]})";
  PathData data;
  ASSERT_TRUE(data.ParseFromJson(good));
  // Among the faults are a coordinate without a decimal part, a link to a point 9 that is not
  // there, an answer through an unknown point 2, a transfer point without a partner and an index
  // that comes twice.
  for (const auto& [from, to] :
       std::vector<std::pair<const char*, const char*>>{{"]}", "]"},
                                                        {"1.0", "1"},
                                                        {"1.0", "1.0e9"},
                                                        {"\"5\"", "\"9\""},
                                                        {"\"5\"", "\"5,\""},
                                                        {"5,1", ""},
                                                        {"5,1", "5,2"},
                                                        {"[]", "[5]"},
                                                        {"\"index\": 1", "\"index\": 5"},
                                                        {"\"link\"", "\"x2\""}}) {
    test::LogCapture log;
    EXPECT_FALSE(data.ParseFromJson(ReplaceAll(good, from, to))) << from << " as " << to;
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_THAT(data.dicPointPos.Keys(), ElementsAre(5, 1));
  }

  test::LogCapture log;
  PathData unanswered;
  // An empty result is refused above, but a text without one is read, with a note in the log. Such
  // a figure gives no tip, and a stroke that follows the answer may then go anywhere.
  EXPECT_TRUE(unanswered.ParseFromJson(ReplaceAll(good, "result", "other")));
  EXPECT_THAT(log.problems, ElementsAre("no result in oneline."));
  EXPECT_FALSE(Game(unanswered).stroke.Tip());
  EXPECT_TRUE(Game(unanswered, true).Draw({1, 5}));
}

TEST(OneLinePathTool, FindsTheShortestWayRatherThanTheFewestEdges) {
  const PathData data = Figure({{0, 1, 2, 3}, {0, 7, 3}});
  // By way of 1 and 2 it is three edges but 6 units long. By way of 7 it is two edges and about
  // 8.3 units.
  EXPECT_THAT(PathTool::FindPath(data, 3, 0), ElementsAre(3, 2, 1, 0));
  // Places are moved to the nearest point: (9, -9) to point 7, and (1, 0), which is midway between
  // 0 and 1, to point 0.
  EXPECT_THAT(PathTool::FindPath(data, Vec2(1, 0), Vec2(9, -9)),
              ElementsAre(Vec3(0), Vec3(6, -2, 0)));
  test::LogCapture log;
  EXPECT_THAT(PathTool::FindPath(data, 0, 5), ElementsAre());
  EXPECT_THAT(log.problems, ElementsAre("unfind path!"));
}

TEST(OneLineStroke, EachKindOfEdgeAllowsItsOwnPasses) {
  struct Case {
    void (PathData::*link)(int, int);
    Points allowed;
    int thenRefused;
  };
  // The edge under test is listed from 0 to 1, and two detours lead round it.
  for (const auto& [link, allowed, thenRefused] :
       std::vector<Case>{{&PathData::LinkPoint, {1, 0}, 1},
                         {&PathData::DoubleLinkPoint, {0, 1, 0}, 1},
                         {&PathData::ArrowLinkPoint, {1}, 0},
                         {&PathData::ArrowLinkPoint, {0, 1, 4, 0}, 1},
                         {&PathData::DoubleArrowLinkPoint, {0, 1}, 0},
                         {&PathData::DoubleArrowLinkPoint, {0, 1, 4, 0, 1, 5, 0}, 1},
                         {&PathData::DynamicArrowLinkPoint, {0, 1, 4, 0}, 1},
                         {&PathData::DynamicArrowLinkPoint, {4, 0}, 1},
                         {&PathData::DynamicArrowLinkPoint, {4, 0, 5, 1, 0}, 1},
                         {&PathData::DynamicArrowLinkPoint, {4, 0, 5, 1, 6, 0, 1}, 0}}) {
    SCOPED_TRACE(testing::PrintToString(allowed));
    PathData data = Figure({{0, 4, 1, 5, 0, 6, 1}});
    (data.*link)(0, 1);
    Game game(data);
    EXPECT_TRUE(game.Draw(allowed));
    EXPECT_FALSE(game.stroke.TryPassPoint(thenRefused));

    for (std::size_t i = 1; i < allowed.size(); ++i) game.stroke.UndoHandle();
    // A start without a move does not show in Points, so one undo for each move leaves it empty.
    EXPECT_THAT(game.stroke.Points(), ElementsAre());
    EXPECT_TRUE(game.Draw(allowed)) << "undo left something behind";
  }
}

TEST(OneLineStroke, AJumpBelongsToTheMoveBeforeIt) {
  PathData data = Figure({{4, 0, 1}, {2, 3, 7, 2}});
  for (int point : {1, 2}) data.SetTransfer(point);
  Game game(data);
  ASSERT_TRUE(game.Draw({4, 0, 1}));
  // Reaching 1 carries the stroke on to its partner 2. The jump adds a point but no line.
  EXPECT_THAT(game.stroke.Points(), ElementsAre(4, 0, 1, 2));
  EXPECT_EQ(game.stroke.Lines().size(), 2u);
  EXPECT_EQ(game.stuck, 0) << "the way on is from the partner";

  // One undo takes back the jump together with the line from 0 to 1.
  game.stroke.UndoHandle();
  EXPECT_THAT(game.stroke.Points(), ElementsAre(4, 0));
  ASSERT_TRUE(game.Draw({0, 1, 3, 7, 2}));
  EXPECT_EQ(game.stroke.Current(), 2) << "no jump follows the win";
  EXPECT_EQ(game.wins, 1);

  Game astray(data);
  // From 3 to 2, by the jump to 1, and on to 4, where no edge leads on while 3 to 7 and 7 to 2 are
  // still undrawn.
  ASSERT_TRUE(astray.Draw({3, 2, 0, 4}));
  EXPECT_EQ(astray.stuck, 1);
}

TEST(OneLineStroke, AFingerPassesWhatLiesUnderItsLine) {
  struct Case {
    Vec2 finger;
    Points passed;
  };
  // For the finger, points are 200 apart, so 199 just misses point 1. At x = 200, the line to
  // (300, 54) is 36 away from point 1, which is near enough; the line to (300, 56) is about 37.3
  // away, which is not.
  for (const auto& [finger, passed] : std::vector<Case>{{{0, 0}, {}},
                                                        {{199, 0}, {}},
                                                        {{-300, 0}, {}},
                                                        {{300, 54}, {0, 1}},
                                                        {{300, 56}, {}},
                                                        {{650, 10}, {0, 1, 2, 3}}}) {
    Game game(Figure({{0, 1, 2, 3}}));
    game.stroke.Begin(0);
    game.stroke.SweepTo(finger);
    EXPECT_EQ(game.stroke.Points(), passed) << finger.x << ',' << finger.y;
  }
}

TEST(OneLineStroke, TipsKeepWhatWasRightAndForceWhatTheyReveal) {
  const Points answer{0, 1, 2, 3, 7, 6, 2, 5, 4, 0};
  PathData data = Figure({answer});
  data.lstResultPath = answer;

  Game game(data);
  ASSERT_TRUE(game.Draw({0, 1, 2, 5}));
  ASSERT_TRUE(game.stroke.Tip());
  // The points 0, 1 and 2 were right, and the tip reveals the next three: 3, 7 and 6.
  EXPECT_EQ(game.model.tipCount(), 6);
  EXPECT_THAT(game.stroke.Points(), ElementsAre(0, 1, 2));
  EXPECT_EQ(game.stroke.NextTipStep(), 4);
  // An edge leads from 2 to 6, but the tip demands 3 here.
  EXPECT_FALSE(game.stroke.TryPassPoint(6));

  ASSERT_TRUE(game.Draw({2, 3, 7, 6, 2, 5}));
  game.stroke.Reset();
  EXPECT_THAT(game.stroke.Points(), ElementsAre(0, 1, 2, 3, 7, 6)) << "only as far as tips went";
  ASSERT_TRUE(game.Draw({6, 2, 5, 4, 0}));
  EXPECT_FALSE(game.stroke.Tip()) << "on a won board";
  EXPECT_EQ(game.wins, 1);

  Game elsewhere(data);
  ASSERT_TRUE(elsewhere.Draw({3, 7, 6}));
  ASSERT_TRUE(elsewhere.stroke.Tip());
  // The stroke does not begin where the answer does, so nothing of it counts, and the tip reveals
  // the answer's first three points.
  EXPECT_EQ(elsewhere.model.tipCount(), 3);
  EXPECT_FALSE(elsewhere.Draw({2, 1}));
}

}  // namespace
}  // namespace cabinet::oneline
