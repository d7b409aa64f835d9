#include "platform/host/prefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/base/data_error.h"
#include "platform/base/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace cabinet::host {
namespace {

using namespace std::string_literals;

class PrefsTest : public testing::Test {
 protected:
  std::unique_ptr<Prefs> Open() {
    auto prefs = std::make_unique<Prefs>();
    prefs->Open(folder.Path());
    return prefs;
  }

  test::TempFolder folder;
  test::LogCapture log;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossLaunches) {
  const std::string awkward = "'); DROP TABLE prefs; --\0数"s;
  auto prefs = Open();
  prefs->SetInt("gone", 1);
  ASSERT_TRUE(prefs->Commit());
  prefs->DeleteKey("gone");
  prefs->SetInt("whole", -7);
  prefs->SetFloat("real", 2);
  prefs->SetString("digits", "12");
  prefs->SetString(awkward, awkward);
  prefs.reset();

  prefs = Open();
  EXPECT_FALSE(prefs->HasKey("gone"));
  EXPECT_EQ(prefs->GetInt("whole"), -7);
  EXPECT_EQ(prefs->GetFloat("real"), 2);
  EXPECT_EQ(prefs->GetString("digits"), "12");
  EXPECT_EQ(prefs->GetInt("digits", 5), 5);
  EXPECT_EQ(prefs->GetString(awkward), awkward);
}

TEST_F(PrefsTest, ASecondCopyIsRefusedAndTheFirstSavesOn) {
  auto first = Open();
  EXPECT_THROW(Open(), DataError);
  first->SetInt("gold", 3);
  first.reset();
  EXPECT_EQ(Open()->GetInt("gold"), 3);
}

TEST_F(PrefsTest, EachDamagedFileIsKeptAside) {
  for (const std::string number : {"1", "2"}) {
    const std::string rubbish = "not a database, but dear to someone: " + number;
    ASSERT_TRUE(WriteFile(folder.Path() / "prefs.db", rubbish));
    Open()->SetInt("gold", 3);
    EXPECT_EQ(ReadFile(folder.Path() / ("prefs.db.damaged-" + number)), rubbish);
    EXPECT_EQ(Open()->GetInt("gold"), 3);
  }
}

TEST_F(PrefsTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
  auto prefs = Open();
  prefs->SetInt("gold", 3);

  Log::SetEcho(Log::Echo::NOTHING);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{0, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool saved = prefs->Commit() || prefs->Commit();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  Log::SetEcho(Log::Echo::PROBLEMS);

  EXPECT_FALSE(saved);
  EXPECT_EQ(log.problems.size(), 1u);
  EXPECT_TRUE(prefs->Commit());
  prefs.reset();
  EXPECT_EQ(Open()->GetInt("gold"), 3);
}

}  // namespace
}  // namespace cabinet::host
