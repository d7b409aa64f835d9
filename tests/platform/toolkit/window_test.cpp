#include "platform/toolkit/window.h"

#include "platform/toolkit/graph.h"
#include "platform/toolkit/timers.h"
#include "toolkit_test.h"

namespace cabinet::tk {
namespace {

Window* Open(Component* pane, bool modal = false) {
  auto* window = New<Window>();
  window->modal = modal;
  window->SetContentPane(pane);
  window->Show();
  return window;
}

TEST_F(Toolkit, AWindowMayDisposeItselfInAnyOfItsCallbacks) {
  constexpr char PANE[] = R"(<transition name='t'>
    <mark at='0.1' label='hook'/><tween for='0.2' alpha='0>1'/></transition>)";
  using Arm = void (*)(Component*, Action);
  for (Arm arm : std::initializer_list<Arm>{
           [](Component*pane, Action close) {
             pane->onTouchBegin.Add({pane, close});
           },
           [](Component*pane, Action close) {
             pane->onClick.Add({pane, close});
           },
           [](Component*pane, Action close) { pane->FindTransition("t")->Play(close); },
           [](Component*pane, Action close) {
             pane->FindTransition("t")->SetHook("hook", close);
             pane->FindTransition("t")->Play();
           },
           [](Component*pane, Action close) { pane->TweenFade(0, 0.1f)->OnComplete(close); },
           [](Component*, Action close) { Timers::inst().Add(0.1f, Timers::FOREVER, close); }}) {
    Component* pane = Show(PANE);
    const Handle<Window> window = Open(pane, true);
    int calls = 0;
    arm(pane, {window.Get(), [&] {
                 window->Dispose();
                 calls += pane->IsDisposed();
               }});
    Tap({50, 50});
    Wait(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(window);
    EXPECT_FALSE(Stage::inst().HitTest({50, 50}));
  }
}

TEST_F(Toolkit, AWidgetThatAListenerTakesElsewhereHasOneParent) {
  Component *from = Show("<rect/>"), *to = Show(""), *pool = New<Component>();
  Widget* widget = from->ChildAt(0);
  widget->onRemovedFromStage.Add({pool, [&] { pool->AddChild(widget); }});
  to->AddChild(widget);
  EXPECT_EQ(widget->Parent(), pool);
  EXPECT_EQ(to->ChildCount(), 0);
}

TEST_F(Toolkit, APainterMayChangeTheChildrenThatAreBeingDrawn) {
  Component* parent = Show("<graph/><rect fill='red'/>");
  parent->ChildAt<Graph>(0)->SetPainter({parent, [&] {
                                           parent->ChildAt(0)->Dispose();
                                           for (int i = 0; i < 9; ++i)
                                             parent->AddChild(New<Widget>());
                                         }});
  EXPECT_EQ(Shot().At({5, 5}).Pack(), gfx::Paint("red").Resolve().Pack());
}

TEST_F(Toolkit, TheVeilLiesBehindTheTopmostModalWindow) {
  Root& root = Root::inst();
  Window *first = Open(Show(""), true), *second = Open(Show(""), true), *plain = Open(Show(""));
  EXPECT_EQ(root.Children(), (std::vector<Widget*>{first, root.ModalLayer(), second, plain}));
  second->Hide();
  EXPECT_EQ(root.Children(), (std::vector<Widget*>{root.ModalLayer(), first, plain}));
  EXPECT_EQ(Stage::inst().HitTest({600, 600}), root.ModalLayer());

  root.ShowModalWait();
  second->Show();
  EXPECT_NE(Stage::inst().HitTest({50, 50}), second->ContentPane());
  root.CloseModalWait();
  EXPECT_EQ(Stage::inst().HitTest({50, 50}), second->ContentPane());
}

TEST_F(Toolkit, OnlyChangesThatCanBeSeenAskForAFrame) {
  Component* behind = Show("<rect fill='red'/>");
  Component* screen = Show("<rect fill='blue'/><group visible='false'><rect/></group>");
  Open(screen)->MakeFullScreen();
  EXPECT_EQ(Shot().At({5, 5}).Pack(), gfx::Paint("blue").Resolve().Pack());

  behind->ChildAt(0)->SetX(1);
  screen->ChildAt<Group>(1)->ChildAt(0)->SetX(1);
  Wait(0.1f);
  EXPECT_FALSE(gfx::TakeRedrawRequest());

  screen->ChildAt(0)->SetVisible(false);
  EXPECT_TRUE(gfx::TakeRedrawRequest());
  EXPECT_EQ(Shot().At({5, 5}).Pack(), gfx::Paint("red").Resolve().Pack());

  Component* masked = Show("<group mask='m'><rect name='m' visible='false' scale='0'/></group>");
  Shot();
  masked->FindChild("m")->SetScale(1);
  EXPECT_TRUE(gfx::TakeRedrawRequest()) << "a mask need not be visible";
}

TEST_F(Toolkit, TheStageGrowsOnATallScreenAndHasBarsOnAWideOne) {
  Stage& stage = Stage::inst();
  stage.Resize({1280, 2800});
  EXPECT_EQ(Root::inst().Size(), Vec2(640, 1400));
  stage.Resize({1000, 568});
  EXPECT_EQ(Root::inst().Size(), Stage::DESIGN_SIZE);
  EXPECT_EQ(stage.FromScreen({500, 284}), Stage::DESIGN_SIZE / 2.f);
}

TEST_F(Toolkit, ATransitionPlaysItsStepsInOrderBothWays) {
  Component* parent = Show(R"(<rect name='r'/><transition name='t'>
    <tween target='r' at='0.2' for='0.2' ease='LINEAR' x='10>30' endLabel='far'/>
    <tween target='r' at='0.4' for='0.4' ease='LINEAR' x='>50>0'/>
    <set target='r' at='0.6' alpha='0.5'/></transition>)");
  Widget* rect = parent->ChildAt(0);
  Transition* transition = parent->FindTransition("t");
  int hooks = 0, completions = 0;
  const Action complete(parent, [&] { ++completions; });
  transition->SetHook("far", {parent, [&] { ++hooks; }});
  transition->SetValue("far", {40, 0});

  transition->Play(2, 0, complete);
  for (float x : {10, 10, 10, 25, 40, 45, 50, 25}) {
    EXPECT_NEAR(rect->X(), x, 0.01);
    Wait(0.1f);
  }
  EXPECT_EQ(rect->Alpha(), 0.5f);
  Wait(0.8f);
  EXPECT_EQ(std::tuple(rect->X(), hooks, completions), std::tuple(0, 2, 1));

  transition->PlayReverse(complete);
  Wait(0.2f);
  EXPECT_NEAR(rect->X(), 50, 0.01);
  transition->Stop();
  Wait(1);
  EXPECT_EQ(std::tuple(rect->X(), hooks, completions), std::tuple(10, 2, 1));
}

TEST_F(Toolkit, TransitionsStartByThemselvesOnTheStageOrOnAPage) {
  Component* parent = Show(R"(<controller name='c' pages='A,B'/>
    <transition name='auto' auto='true' loop='true'><mark at='0.1'/></transition>
    <transition name='page' on='c:B'><mark at='9'/></transition>)");
  const auto playing = [&] {
    return std::pair(parent->FindTransition("auto")->IsPlaying(),
                     parent->FindTransition("page")->IsPlaying());
  };
  Wait(1);
  EXPECT_EQ(playing(), std::pair(true, false));
  parent->FindController("c")->SetPage("B");
  parent->RemoveFromParent();
  EXPECT_EQ(playing(), std::pair(false, true));
}

}  // namespace
}  // namespace cabinet::tk
