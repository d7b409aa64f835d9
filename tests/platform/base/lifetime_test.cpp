/*
 * Checks who may still be called, and until when. Disposal only marks an object;
 * `objects::FreeDisposed` is the step after which handles and delegates bound to it turn false.
 * The event and singleton tests cover order: who hears a call that changes the list, and who is
 * torn down first.
 */
#include <gtest/gtest.h>

#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/singleton.h"

namespace cabinet {
namespace {

struct Counter : Object {
  void Count() { ++calls; }
  void Add(int amount) { calls += amount; }
  void OnDispose() override { ++disposals; }
  int calls = 0, disposals = 0;
};

TEST(Object, IsDisposedOnceAndStaysReadableUntilTheFrameEnds) {
  Handle counter = New<Counter>();
  const Action count{counter.Get(), &Counter::Count};
  counter->Dispose();
  counter->Dispose();
  // Between disposal and freeing the delegate still reaches the object, which is why `calls` ends
  // at 1.
  count();
  EXPECT_EQ(counter->disposals, 1);
  EXPECT_EQ(counter->calls, 1);

  objects::FreeDisposed();
  EXPECT_FALSE(counter);
  EXPECT_FALSE(count);
  // A delegate whose owner is gone may still be called and does nothing.
  count();
}

TEST(Delegate, IsEqualByOwnerAndMethod) {
  using Call = Delegate<void(int)>;
  Counter a, b;
  EXPECT_EQ(Call(&a, &Counter::Add), Call(&a, &Counter::Add));
  EXPECT_NE(Call(&a, &Counter::Add), Call(&b, &Counter::Add));
  EXPECT_NE(Call(&a, &Counter::Add), Call(&a, &Counter::Count));

  const auto lambda = [&] { a.Count(); };
  const Call bound(&a, lambda);
  // A copy equals its source, but two delegates made from the same lambda differ.
  EXPECT_EQ(bound, Call(bound));
  EXPECT_NE(bound, Call(&a, lambda));
}

TEST(Event, CallsThoseListedWhenItBegan) {
  Counter removed, added;
  Event<int> event;
  event.Add({UNOWNED, [&] {
               event.Remove({&removed, &Counter::Add});
               event.Add({&added, &Counter::Add});
             }});
  event.Add({&removed, &Counter::Add});
  // The lambda changes the list during this call, yet `removed` still gets the 1 and `added` waits
  // for the 10.
  event(1);
  event(10);
  EXPECT_EQ(removed.calls, 1);
  EXPECT_EQ(added.calls, 10);
}

TEST(Singleton, IsTornDownNewestFirstAndMadeAfresh) {
  static std::string order;
  struct Inner {
    ~Inner() { order += "inner "; }
    int value = 0;
  };
  struct Outer {
    // Inner is finished while Outer is still being built, so Outer counts as the newer one and
    // goes first.
    Outer() { Instance<Inner>().value = 7; }
    ~Outer() { order += "outer "; }
  };
  Instance<Outer>();
  New<Counter>();
  TearDownAll();
  EXPECT_EQ(order, "outer inner ");
  EXPECT_EQ(objects::Count(), 0u);
  EXPECT_EQ(Instance<Inner>().value, 0);
}

}  // namespace
}  // namespace cabinet
