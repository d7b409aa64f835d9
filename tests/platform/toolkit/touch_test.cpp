/*
 * Sends touches, wheel turns and the enter key to the stage and checks which widgets answer. The
 * tests cover event bubbling, hit shapes, scrolling, focus, dragging and swipes. Coordinates are
 * on the stage, where the shown component fills the 200 by 200 corner, so points can be read
 * straight from the markup. Movement after a release needs Wait to play out.
 */
#include "platform/toolkit/list.h"
#include "platform/toolkit/swipe_gesture.h"
#include "platform/toolkit/text_field.h"
#include "toolkit_test.h"

namespace cabinet::tk {
namespace {

/// Writes each touch event of the widget into the trace, as "begin:name ".
void Trace(Widget* widget, std::string& trace) {
  for (auto [event, label] : {std::pair{&widget->onTouchBegin, "begin"},
                              {&widget->onTouchMove, "move"},
                              {&widget->onTouchEnd, "end"},
                              {&widget->onClick, "click"}}) {
    // The trace is held by reference and must outlive the touches; the name is read when the event
    // comes.
    event->Add({widget, [=, &trace] { trace += Format("{}:{} ", label, widget->name); }});
  }
}

TEST_F(Toolkit, ATouchBubblesAndStaysWithThoseWhoHadItsBegin) {
  Component* parent = Show("<rect name='a' x='0' w='100'/><rect name='b' x='100'/>");
  parent->name = "p";
  std::string trace;
  for (Widget* widget : {parent->ChildAt(0), parent->ChildAt(1)}) Trace(widget, trace);
  Trace(parent, trace);

  Tap({50, 50});
  EXPECT_EQ(std::exchange(trace, ""), "begin:a begin:p end:a end:p click:a click:p ");
  Drag({{50, 50}, {150, 50}});
  // The rectangle b gets the end because the finger lifts over it, but no begin or move, and
  // nobody gets a click.
  EXPECT_EQ(std::exchange(trace, ""), "begin:a begin:p move:a move:p end:a end:p end:b ");

  // Runs in the middle of the touch: the parent still receives its end, while the clicks are
  // dropped.
  parent->onTouchBegin.Add({parent, [&] { parent->SetTouchable(false); }});
  Tap({50, 50});
  EXPECT_EQ(trace, "begin:a begin:p end:a end:p ");
}

TEST_F(Toolkit, TouchesFollowShapesMasksAndTransforms) {
  struct Case {
    const char* children;
    Vec2 hit, miss;
  };
  // The polygon has a notch on its right, where (180, 50) lies. The bar is centred at y 90 to 110
  // and turned upright, so (10, 100) no longer meets it. Mirrored about its left edge, the third
  // covers x 50 to 100 instead of 100 to 150. The reversed mask cuts out the middle and leaves the
  // corner.
  for (auto [children, hit, miss] : {
           Case{"<polygon name='it' opaque='true' points='0,0 200,0 100,50 200,200 0,200'/>",
                {50, 50},
                {180, 50}},
           {"<rect name='it' opaque='true' w='200' h='20' rotation='90'/>", {100, 10}, {10, 100}},
           {"<rect name='it' opaque='true' x='100' w='50' pivot='0' scale='-1,1'/>",
            {75, 9},
            {125, 9}},
           {"<group name='it' opaque='true' mask='m'><ellipse name='m'/></group>",
            {100, 100},
            {5, 5}},
           {"<group name='it' opaque='true' reversedMask='m'>"
            "<image name='m' src='Gallery:arrow' size='200'/></group>",
            {5, 5},
            {100, 100}},
       }) {
    Component* parent = Show(children);
    EXPECT_EQ(Stage::inst().HitTest(hit), parent->FindChild("it")) << children;
    EXPECT_EQ(Stage::inst().HitTest(miss), parent) << children;
  }
}

TEST_F(Toolkit, AFlungListCoastsToItsEndAndClicksNothing) {
  auto* list = Show("<list item='Gallery:Pill' count='5' scroll='vertical'/>")->ChildAt<List>(0);
  std::vector<int> clicked;
  int rests = 0;
  list->onClickItem.Add({list, [&](int index) { clicked.push_back(index); }});
  list->Scroll()->onScrollEnd.Add({list, [&] { ++rests; }});

  Drag({{100, 180}, {100, 160}, {100, 140}});
  Wait(2);
  // Five rows of 72 make 360, less the 200 in view: the end is at 160. The finger itself moved 40,
  // the rest is coasting.
  EXPECT_EQ(list->Scroll()->Position(), 5 * 72 - 200);
  EXPECT_EQ(rests, 1);
  Tap({100, 180});
  // At position 160 the tap meets content at 340, within row 4 (288 to 360). Being the sole entry,
  // it also shows that the fling clicked nothing.
  EXPECT_EQ(clicked, std::vector{4});

  list->ScrollToView(1);
  EXPECT_EQ(list->Scroll()->Position(), 72);
  // Turns back further than the 72 left, so the position must stop at 0.
  Stage::inst().Wheel({100, 100}, -5);
  Wait(1);
  EXPECT_EQ(list->Scroll()->Position(), 0);
}

TEST_F(Toolkit, AnOverpulledListSpringsBackPromptlyAndHoldsStillWhenCaught) {
  const ScrollPane& pane =
      *Show("<list item='Gallery:Pill' count='5' scroll='vertical'/>")->ChildAt<List>(0)->Scroll();
  Stage& stage = Stage::inst();
  stage.TouchBegin({100, 20});
  stage.TouchMove({100, 190});
  // Resting half a second lets the speed of the pull die away, so the release starts the spring
  // and not a fling.
  Wait(0.5f);
  // A hand that lets go is never quite still.
  stage.TouchEnd({100, 189});

  Wait(0.02f);
  const float caught = pane.Position();
  // Catches the list one frame into its return; while held, it may not go on springing.
  stage.TouchBegin({100, 100});
  Wait(0.5f);
  stage.TouchEnd({100, 99});
  EXPECT_NEAR(pane.Position(), caught, 1);
  Wait(1);
  EXPECT_EQ(pane.Position(), 0);
}

TEST_F(Toolkit, AFieldThatLosesTheKeyboardMayHandItOn) {
  Component* form = Show("<input y='0' h='50'/><input y='50' h='50'/>");
  auto *first = form->ChildAt<TextInput>(0), *second = form->ChildAt<TextInput>(1);
  int losses = 0;
  // Moves the focus from within the loss of it; the stage must neither undo this nor report the
  // loss twice.
  first->onFocusOut.Add({form, [&] {
                           ++losses;
                           Stage::inst().SetFocus(second);
                         }});
  Tap(first);
  // Tapping the field that already has the focus must not count as a loss.
  Tap(first);
  EXPECT_EQ(losses, 0);
  Stage::inst().PressEnter();
  EXPECT_EQ(std::pair(Stage::inst().Focus(), losses), std::pair(second, 1));
}

TEST_F(Toolkit, ADraggedWidgetStaysInItsBounds) {
  Widget* block = Show("<rect x='20' y='20' size='40'/>")->ChildAt(0);
  block->SetDraggable(true);
  // Zero height pins y to 20, and x may run from 0 to 150 - 40 = 110, as the whole block has to
  // stay inside.
  block->dragBounds = Rect{{0, 20}, {150, 0}};
  Drag({{30, 30}, {60, 90}});
  EXPECT_EQ(block->Position(), Vec2(50, 20));
  Drag({{60, 30}, {600, 0}});
  EXPECT_EQ(block->Position(), Vec2(110, 20));
}

TEST_F(Toolkit, ASwipeMovesFromTenUnitsAndActsFromItsDistance) {
  SwipeGesture swipe(*Show(""), 30);
  std::string trace;
  swipe.onMove.Add({&swipe, [&] { trace += "m"; }});
  swipe.onAction.Add({&swipe, [&] { trace += Format("({})", swipe.position.x); }});
  // 9 units do nothing, 20 give one move but no action, and 40 to the left give a move and, being
  // past 30, the action with its sign.
  for (float way : {9, 20, -40}) Drag({{100, 100}, {100 + way, 100}});
  EXPECT_EQ(trace, "mm(-40)");
}

}  // namespace
}  // namespace cabinet::tk
