/*
 * Checks how events reach their listeners, first through the static Message and then through
 * ModelBase, which holds listeners of its own. The Ear adds one letter per call to a string, so a
 * single comparison shows who was called, how often and in what order.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "core/message.h"
#include "core/model_base.h"
#include "support/log_capture.h"

namespace cabinet {
namespace {

struct Ear : Tracked {
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }
  void Flag(bool flag) { heard += flag ? '1' : '0'; }
  std::string heard;
};

TEST(Message, CallsAListenerOnceForEachTimeItWasAdded) {
  Ear ear;
  for (auto method : {&Ear::A, &Ear::B, &Ear::A}) {
    Message::AddListener(MsgType::SHARE, {&ear, method});
  }
  Message::Send(MsgType::SHARE);
  Message::Send(MsgType::INVITE);
  // Takes out one of the two A entries, the later one: the first send gave "aba", and after the
  // removal the next gives "ab".
  Message::RemoveListener(MsgType::SHARE, {&ear, &Ear::A});
  Message::Send(MsgType::SHARE);
  Message::RemoveListeners(&ear);
  Message::Send(MsgType::SHARE);
  EXPECT_EQ(ear.heard, "abaab");
}

TEST(Message, ChangesDuringADeliveryCountFromTheNextOne) {
  Ear ear;
  auto freed = std::make_unique<Ear>();
  // The first listener changes the list in the middle of a delivery. The A of ear still gets that
  // delivery although it has just been removed, the listener on the freed object is passed over,
  // and B waits for the second send, which gives "ab".
  Message::AddListener(MsgType::SHARE, {&ear, [&] {
                                          Message::RemoveListeners(&ear);
                                          Message::AddListener(MsgType::SHARE, {&ear, &Ear::B});
                                          freed.reset();
                                        }});
  Message::AddListener(MsgType::SHARE, {freed.get(), &Ear::A});
  Message::AddListener(MsgType::SHARE, {&ear, &Ear::A});
  Message::Send(MsgType::SHARE);
  Message::Send(MsgType::SHARE);
  EXPECT_EQ(ear.heard, "ab");
}

TEST(Message, APayloadOfTheWrongTypeIsLogged) {
  test::LogCapture log;
  Ear ear;
  Message::AddListener(MsgType::IS_SCORED, {&ear, &Ear::Flag});
  Message::Send(MsgType::IS_SCORED, true);
  EXPECT_THAT(log.problems, testing::IsEmpty());
  // Text is no bool, yet the listener still runs and gets false: the 0 in "10" comes from this
  // send.
  Message::Send(MsgType::IS_SCORED, "yes");
  EXPECT_EQ(ear.heard, "10");
  EXPECT_THAT(log.problems, testing::SizeIs(1));
}

enum class First { CHANGE };
enum class Second { CHANGE };

TEST(ModelBase, HoldsAListenerOnceAndKeepsItToItself) {
  Ear ear;
  ModelBase model;
  // Adding A again keeps one entry but moves it behind B, so a send gives "ba" and not "aba".
  for (auto method : {&Ear::A, &Ear::B, &Ear::A}) model.AddListener(First::CHANGE, {&ear, method});
  model.SendEvent(Second::CHANGE);
  // A copy takes no listeners along, so this send reaches nobody.
  ModelBase(model).SendEvent(First::CHANGE);
  EXPECT_EQ(ear.heard, "");

  // Assigning another model leaves the listeners of the target in place. The sends below then give
  // "ba", "b" once A is removed, and nothing after Dispose.
  model = ModelBase();
  model.SendEvent(First::CHANGE);
  model.RemoveListener(First::CHANGE, {&ear, &Ear::A});
  model.SendEvent(First::CHANGE);
  model.Dispose();
  model.SendEvent(First::CHANGE);
  EXPECT_EQ(ear.heard, "bab");
}

}  // namespace
}  // namespace cabinet
