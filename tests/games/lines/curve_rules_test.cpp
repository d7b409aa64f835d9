/*
 * Checks how a pen turns finger places into drawn curves, on one small figure that the fixture
 * builds. Drag presses at the first place, moves through all of them and lifts. The result is the
 * model's list of draws, each a curve's number and a flag that is true when it was drawn from
 * point2 to point1.
 */
#include <gmock/gmock.h>

#include "games/lines/curve/rules/pen.h"
#include "platform/base/strings.h"
#include "support/log_capture.h"

namespace cabinet::curve {
namespace {

using Draws = std::vector<OneLineCurveModel::Draw>;

/// A road from (0,0) over (2,0) to (4,0), whose second half is one-way, a spur from its start down
/// to (0,-2), and a double arch over its first half.
class CurveRules : public testing::Test {
 protected:
  CurveRules() {
    // The second list holds the tips, which form one stroke: up the spur, over the arch and back,
    // then along both halves of the road.
    model.levelData = {{{.point1 = {0, 0}, .point2 = {2, 0}},
                        {.point1 = {2, 0}, .point2 = {4, 0}, .isOneWay = true},
                        {.point1 = {0, -2}, .point2 = {0, 0}},
                        {true, {0, 0}, {2, 0}, {0, 2}, {2, 2}, false, true}},
                       {{2, false}, {3, false}, {3, true}, {0, false}, {1, false}}};
    model.Init();
  }
  ~CurveRules() override { TearDownAll(); }

  void Drag(const std::vector<Vec2>& places) {
    Pen::Press(model, places[0]);
    for (Vec2 place : places) Pen::Move(model, place);
    Pen::Lift(model);
  }

  OneLineCurveModel model;
};

TEST_F(CurveRules, ABadTextIsLoggedAndRefused) {
  const std::string good = WriteCurveLevel(model.levelData);
  ASSERT_EQ(WriteCurveLevel(ParseCurveLevel(good).value()), good);
  for (const auto& [from, to] :
       std::vector<std::pair<const char*, const char*>>{{"]}", "]"},
                                                        {"4.0", "4e9"},
                                                        {"controlPoint2", "other"},
                                                        {":3,", ":4,"},
                                                        {":3,", ":-1,"}}) {
    test::LogCapture log;
    EXPECT_FALSE(ParseCurveLevel(ReplaceAll(good, from, to))) << from << " as " << to;
    EXPECT_EQ(log.problems.size(), 1u);
  }
}

TEST_F(CurveRules, AFingerDrawsTheCurveThatItFollows) {
  struct Case {
    const char* name;
    std::vector<Vec2> finger;
    Draws drawn;
  };
  // The cases stand in pairs on both sides of a limit. A press may be 0.5 from the start but not
  // 0.51; of a curve 2 long, 1.7 is enough to finish it and 1.5 is not; another curve may be
  // chosen after 0.3 but not after 0.5.
  for (const auto& [name, finger, drawn] :
       std::vector<Case>{{"from half a unit away", {{-0.5, 0}, {1.7, 0}}, {{0, false}}},
                         {"from further", {{-0.51, 0}, {1.7, 0}}, {}},
                         {"not far enough", {{0, 0}, {1.5, 0}}, {}},
                         {"two in one move", {{0, 0}, {1, 0}, {4, 0}}, {{0, false}, {1, false}}},
                         {"against the arrow", {{4, 0}, {3, 0}, {2, 0}}, {}},
                         {"changing its mind early", {{0, 0}, {0.3, 0}, {0, -2}}, {{2, true}}},
                         {"changing its mind late", {{0, 0}, {0.5, 0}, {0, -2}}, {}},
                         {"the arch there, back and again",
                          {{0, 0}, {1, 1.5}, {2, 0}, {1, 1.5}, {0, 0}, {1, 1.5}},
                          {{3, false}, {3, true}}}}) {
    model.Init();
    Drag(finger);
    EXPECT_EQ(model.lstDrawModel, drawn) << name;
  }
  // The last case used up both passes of the arch, so it is missing here.
  EXPECT_EQ(model.GetLinkedCanDrawCurveList(0), (Draws{{0, false}, {2, true}}));
}

TEST_F(CurveRules, APassUnderWaySurvivesALiftButNotTheLossOfItsStart) {
  Drag({{0, -2}, {0, 0}, {1, 0}});
  // The drag before ended halfway along curve 0, and a new touch finishes it, even from 1 above
  // the road.
  Drag({{1.9, 1}});
  EXPECT_EQ(model.lstDrawModel, (Draws{{2, false}, {0, false}}));

  Drag({{3, 0}});
  model.Reset(true);
  Drag({{4, 0}});
  EXPECT_EQ(model.lstDrawModel, Draws()) << "after a reset";

  Drag({{2, 0}, {3, 0}});
  Drag({{4, 0}});
  EXPECT_EQ(model.lstDrawModel, Draws()) << "after a lift with nothing drawn";
}

TEST_F(CurveRules, TheTutorialTakesOnlyItsTips) {
  model.isGuideLevel = true;
  Drag({{0, 0}, {2, 0}});
  EXPECT_EQ(model.lstDrawModel, Draws());
  // The finger follows the straight road, but the next tip is the arch, so curve 3 is drawn and
  // not curve 0.
  Drag({{0, -2}, {0, 0}, {2, 0}});
  EXPECT_EQ(model.lstDrawModel, (Draws{{2, false}, {3, false}}));
  EXPECT_TRUE(model.IsTipDraw(1));
}

TEST_F(CurveRules, TheColourNeverRepeats) {
  for (int i = 0; i < 40; ++i) {
    const int before = model.mainColor();
    model.RandomMainColor();
    ASSERT_THAT(model.mainColor(),
                testing::AllOf(testing::Ne(before), testing::Ge(0), testing::Lt(5)));
  }
}

}  // namespace
}  // namespace cabinet::curve
