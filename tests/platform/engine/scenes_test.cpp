/*
 * Runs scenes, components and routines frame by frame and compares the exact order of what
 * happened. Each `Diary` appends its marked steps to one string owned by the fixture, `RunFrames`
 * moves time on, and `Take` hands the string over and empties it, so an expectation covers only
 * what came since the last one.
 */
#include "platform/engine/scenes.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace cabinet::engine {
namespace {

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    RunFrame(0.1f);
    objects::FreeDisposed();
  }
}

/// Writes down its steps.
class Diary : public Component {
 public:
  Diary(std::string& steps, char mark) : _steps(steps), _mark(mark) {}

  Routine Tick(int times) {
    for (int i = 0; i < times; ++i) {
      Note("tick");
      co_await WaitSeconds(0.2f);
    }
  }

  Routine TickThenFail() {
    co_await Tick(2);
    Note("after");
    throw std::runtime_error("on purpose");
  }

  Routine DestroyItself() {
    co_await NextFrame();
    GetObject()->Dispose();
    co_await NextFrame();
    // Reached only if the routine were resumed after its own object had gone.
    Note("undead");
  }

 private:
  void Note(std::string_view step) { _steps += fmt::format("{}.{} ", _mark, step); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("on"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override { Note("destroy"); }

  std::string& _steps;
  char _mark;
};

class ScenesTest : public testing::Test {
 protected:
  // Diaries write to `steps` even while being destroyed, so they must go here, before the
  // fixture's members do.
  ~ScenesTest() override { TearDownAll(); }

  Diary* Add(char mark, SceneObject* parent = nullptr) {
    return New<SceneObject>("", parent)->AddComponent<Diary>(steps, mark);
  }
  // Gets creation, enabling and start over with and forgets them, so that a test sees only its own
  // steps.
  Diary* AddStarted(char mark) {
    Diary* diary = Add(mark);
    RunFrames(1);
    steps.clear();
    return diary;
  }
  std::string Take() { return std::exchange(steps, {}); }

  std::string steps;
};

TEST_F(ScenesTest, AllAreCreatedBeforeAnyStartsAndOnlyThePersistentOutliveTheScene) {
  Scenes& scenes = Scenes::inst();
  scenes.Register("First", {UNOWNED, [&] {
                              Add('a')->GetObject()->MakePersistent();
                              Add('c', Add('b')->GetObject());
                            }});
  scenes.Register("Second", [] {});
  scenes.Load("First");
  RunFrames(2);
  // Creation and enabling happen inside `AddComponent`, one diary after another; starting waits
  // until the scene has been filled.
  EXPECT_EQ(Take(), "a.create a.on b.create b.on c.create c.on a.start b.start c.start ");

  const auto load = scenes.LoadAsync("Second");
  // Holds the finished load back: five frames later it stands at READY and the first scene is
  // still the active one.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_EQ(load->progress, SceneLoad::READY);
  EXPECT_FALSE(scenes.Load("Missing"));
  EXPECT_EQ(scenes.ActiveName(), "First");

  load->allowActivation = true;
  RunFrames(1);
  EXPECT_EQ(scenes.ActiveName(), "Second");
  // Nothing from `a`, which is persistent; the parent `b` goes before its child.
  EXPECT_EQ(Take(), "b.off b.destroy c.off c.destroy ");
}

TEST_F(ScenesTest, AComponentUnderAnInactiveParentWaitsToStart) {
  auto* parent = New<SceneObject>();
  parent->SetActive(false);
  Add('a', parent);
  RunFrames(1);
  EXPECT_EQ(Take(), "a.create ");
  parent->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(Take(), "a.on a.start ");
}

TEST_F(ScenesTest, ARoutineWaitsForAnotherAndEndsAtAnError) {
  test::LogCapture log;
  Diary* diary = AddStarted('a');
  const RoutineHandle routine = diary->StartRoutine(diary->TickThenFail());
  // The first tick comes from `StartRoutine` itself, before any frame. Each wait then takes two
  // frames, hence the empty entries, and `after` follows once the inner routine has ended.
  for (const char* expected : {"a.tick ", "", "a.tick ", "", "a.after "}) {
    EXPECT_EQ(Take(), expected);
    RunFrames(1);
  }
  EXPECT_TRUE(log.Mentions("on purpose"));
  EXPECT_FALSE(routine);
}

TEST_F(ScenesTest, ARoutineEndsWithItsHostOrWithItsOwnObject) {
  Diary* host = AddStarted('h');
  Diary* guest = AddStarted('g');
  // The host runs a routine that belongs to the guest, so it has to end when the guest goes
  // although the host lives on.
  host->StartRoutine(guest->Tick(9));
  host->StartRoutine(guest->DestroyItself());
  RunFrames(9);
  EXPECT_EQ(Take(), "g.tick g.off g.destroy ");

  host->StartRoutine(host->Tick(9));
  // Even with no delay the call waits for a frame, and so `StopAllRoutines` can still cancel it.
  host->Invoke(0, [] { ADD_FAILURE() << "it was stopped"; });
  host->StopAllRoutines();
  RunFrames(9);
  EXPECT_EQ(Take(), "h.tick ");
}

}  // namespace
}  // namespace cabinet::engine
