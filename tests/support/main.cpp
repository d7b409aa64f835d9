#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/base/singleton.h"

namespace {

/// Every test starts with no object and no singleton left from the one before.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { cabinet::TearDownAll(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  cabinet::Log::SetEcho(cabinet::Log::Echo::PROBLEMS);
  return RUN_ALL_TESTS();
}
