#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/base/enum_names.h"
#include "platform/tween/path.h"
#include "platform/tween/sequence.h"

namespace cabinet {
namespace {

struct Puppet : Object {
  Tween* Move(float to, float seconds) {
    return TweenTo(
               this, [this] { return x; }, to, seconds, [this](float value) { x = value; })
        ->SetEase(Ease::LINEAR);
  }
  Action Note(char letter) {
    return {this, [this, letter] { notes += letter; }};
  }

  float x = 0;
  std::string notes;
};

TEST(Ease, EveryCurveRunsWithoutAJumpFromStartToEnd) {
  for (Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.03f)
          << EnumName(ease) << " at " << i;
    }
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::QUAD_OUT, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::QUART_IN, 0.5f), 0.0625f);
  EXPECT_GT(Evaluate(Ease::BACK_OUT, 0.6f), 1);
}

TEST(Tween, WaitsThenLoopsThereAndBack) {
  auto* puppet = New<Puppet>();
  puppet->Move(10, 1)->SetDelay(0.5f)->SetLoops(2, LoopType::YOYO)->OnComplete(puppet->Note('c'));
  puppet->x = 2;
  for (float expected : {2, 6, 10, 6, 2, 2}) {
    UpdateTweens(0.5f);
    EXPECT_FLOAT_EQ(puppet->x, expected);
  }
  EXPECT_EQ(puppet->notes, "c");
  EXPECT_FALSE(IsTweening(puppet));
}

TEST(Tween, EndsAsItIsTold) {
  struct Case {
    const char* name;
    float seconds;
    void (*interfere)(Puppet*);
    float x;
    const char* notes;
  };
  for (const Case& c : {
           Case{"no length", 0, [](Puppet*) {}, 10, "c"},
           Case{"killed", 2, [](Puppet* p) { KillTweensOf(p); }, 5, ""},
           Case{"completed", 9, [](Puppet* p) { KillTweensOf(p, true); }, 10, "c"},
           Case{"owner disposed", 2, [](Puppet* p) { p->Dispose(); }, 5, ""},
       }) {
    auto* puppet = New<Puppet>();
    puppet->Move(10, c.seconds)->OnComplete(puppet->Note('c'));
    UpdateTweens(1);
    c.interfere(puppet);
    UpdateTweens(1);
    EXPECT_EQ(puppet->x, c.x) << c.name;
    EXPECT_EQ(puppet->notes, c.notes) << c.name;
  }
}

TEST(Tween, LeavesNothingBehindWhenItsOwnerIsFreed) {
  auto* puppet = New<Puppet>();
  NewSequence(puppet)->Append(puppet->Move(1, 1))->SetLoops(Tween::FOREVER);
  puppet->Dispose();
  objects::FreeDisposed();
  UpdateTweens(0.5f);
  objects::FreeDisposed();
  EXPECT_EQ(objects::Count(), 0u);
}

TEST(Sequence, KeepsItsOrderAcrossLongStepsAndLoops) {
  auto* puppet = New<Puppet>();
  Tween* sequence = NewSequence(puppet)
                        ->AppendCallback(puppet->Note('a'))
                        ->Append(puppet->Move(10, 1))
                        ->AppendInterval(1)
                        ->Append(puppet->Move(30, 1))
                        ->AppendCallback(puppet->Note('z'))
                        ->SetLoops(Tween::FOREVER);
  UpdateTweens(2.5f);
  EXPECT_FLOAT_EQ(puppet->x, 20);
  UpdateTweens(1);
  EXPECT_FLOAT_EQ(puppet->x, 5);
  EXPECT_EQ(puppet->notes, "aza");
  sequence->Kill(true);
  EXPECT_EQ(puppet->notes, "aza");
}

TEST(Sequence, StopsAtACallbackThatKillsIt) {
  auto* puppet = New<Puppet>();
  NewSequence(puppet)
      ->AppendCallback({puppet, [puppet] { KillTweensOf(puppet); }})
      ->Append(puppet->Move(10, 1))
      ->OnComplete(puppet->Note('c'));
  UpdateTweens(5);
  EXPECT_EQ(puppet->x, 0);
  EXPECT_EQ(puppet->notes, "");
}

TEST(Path, IsSmoothedThroughItsPointsAndFlownAtEvenSpeed) {
  const std::vector<Vec3> corner{{0, 0, 0}, {30, 0, 0}, {30, 10, 0}};
  const auto smooth = SmoothPath(corner, 10);
  ASSERT_EQ(smooth.size(), 31u);
  for (int i : {0, 1, 2}) EXPECT_LT(glm::distance(smooth[i * 15], corner[i]), 1e-4f);

  Vec3 position{};
  TweenPath(nullptr, corner, 4, {UNOWNED, [&](Vec3 p) { position = p; }})->SetEase(Ease::LINEAR);
  UpdateTweens(3.5f);
  EXPECT_LT(glm::distance(position, {30, 5, 0}), 1e-4f);
}

}  // namespace
}  // namespace cabinet
