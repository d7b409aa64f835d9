/*
 * Drives Prefs against real files in a temporary folder, covering plain saving, damaged stores,
 * logs left beside them, kills midway and failed writes. Each test brings prefs.db into some
 * state, opens it, then compares the values, the reported problems and the files left behind. One
 * store at a time may be open on a folder, so tests destroy one Prefs before opening the next.
 * Damaged bytes must survive unchanged under prefs.db.damaged-N, while the new store records under
 * SET_ASIDE_KEY how many values it took over.
 */
#include "platform/host/prefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>

#include "platform/base/data_error.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/host/prefs_file.h"
#include "support/log_capture.h"
#include "support/store_damage.h"
#include "support/temp_folder.h"

namespace cabinet::host {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class PrefsTest : public testing::Test {
 protected:
  // Handed out by pointer so that a test can end a launch with reset(), or by letting the
  // temporary die at the end of its statement.
  std::unique_ptr<Prefs> Open() {
    auto prefs = std::make_unique<Prefs>();
    prefs->Open(folder.Path());
    return prefs;
  }

  test::TempFolder folder;
  test::LogCapture log;
};

/// The file and the log of a store that is still open after three commits, which are in the log.
std::pair<std::string, std::string> ThreeCommitsInALog() {
  // Both objects outlive the return expression, so the files are read while the store is open and
  // its commits are still in the log.
  const test::TempFolder live;
  Prefs prefs;
  prefs.Open(live.Path());
  for (const char* key : {"first", "second", "third"}) {
    prefs.SetInt(key, 1);
    EXPECT_TRUE(prefs.Commit());
  }
  return {ReadFile(live.Path() / "prefs.db").value(),
          ReadFile(live.Path() / "prefs.db-wal").value()};
}

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossLaunches) {
  // The s suffix keeps the zero byte and what follows it; a plain literal would end there when
  // converted to a string.
  const std::string awkward = "'); DROP TABLE prefs; --\0数"s;
  auto prefs = Open();
  prefs->SetInt("gone", 1);
  // Committed first, so the deletion below has a saved value to remove.
  ASSERT_TRUE(prefs->Commit());
  prefs->DeleteKey("gone");
  prefs->SetInt("whole", -7);
  prefs->SetFloat("real", 2);
  prefs->SetString("digits", "12");
  prefs->SetString(awkward, awkward);
  // Nothing after the first Commit was committed by hand, so the destructor has to save it.
  prefs.reset();

  prefs = Open();
  EXPECT_FALSE(prefs->HasKey("gone"));
  EXPECT_EQ(prefs->GetInt("whole"), -7);
  EXPECT_EQ(prefs->GetFloat("real"), 2);
  EXPECT_EQ(prefs->GetString("digits"), "12");
  // A string of digits is no integer: the getter falls back to the default 5 rather than parsing
  // 12.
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
  // The second round overwrites the store that the first one created, and its rubbish must go to
  // damaged-2 without replacing damaged-1.
  for (const std::string number : {"1", "2"}) {
    const std::string rubbish = "not a database, but dear to someone: " + number;
    ASSERT_TRUE(WriteFile(folder.Path() / "prefs.db", rubbish));
    Open()->SetInt("gold", 3);
    EXPECT_EQ(ReadFile(folder.Path() / ("prefs.db.damaged-" + number)), rubbish);
    EXPECT_EQ(Open()->GetInt("gold"), 3);
  }
}

TEST_F(PrefsTest, ADamagedFileGivesBackWhatCanStillBeRead) {
  constexpr int COUNT = 400;
  // Pads each number to 60 digits, so 400 values take at least 24,000 bytes and spread over
  // several table pages.
  const auto valueOf = [](int n) { return Format("{:060}", n); };
  auto prefs = Open();
  for (int n = 0; n < COUNT; ++n) prefs->SetString(Format("key{}", n), valueOf(n));
  prefs.reset();
  const std::string sound = ReadFile(folder.Path() / "prefs.db").value();
  const std::size_t pageSize = test::PageSize(sound);
  const auto leaves = test::PagesOf(sound, test::TABLE_LEAVES);
  // With three leaves or more, the middle one spoiled below is neither the first nor the last: of
  // three it is index 1.
  ASSERT_GE(leaves.size(), 3u);

  std::string leafLost = sound, headerLost = sound;
  test::Garble(leafLost, leaves[leaves.size() / 2], pageSize);
  test::Garble(headerLost, 0, pageSize);
  const struct {
    const char* damage;
    std::string bytes;
    // Losing the index or the first page may cost no value, while a lost leaf must cost some but
    // not all.
    int keptAtLeast, keptAtMost;
  } cases[] = {{"its key index", test::WithoutIndex(sound), COUNT, COUNT},
               {"a page of the table", leafLost, 1, COUNT - 1},
               {"its first page", headerLost, COUNT, COUNT}};
  for (const auto& [damage, bytes, keptAtLeast, keptAtMost] : cases) {
    SCOPED_TRACE(damage);
    const test::TempFolder damaged;
    ASSERT_TRUE(WriteFile(damaged.Path() / "prefs.db", bytes));

    const test::LogCapture damageLog;
    auto salvaged = std::make_unique<Prefs>();
    salvaged->Open(damaged.Path());
    // The default of -1 lies below each lower bound, so a store that was not set aside fails here.
    const int kept = salvaged->GetInt(Prefs::SET_ASIDE_KEY, -1);
    EXPECT_GE(kept, keptAtLeast);
    EXPECT_LE(kept, keptAtMost);
    // The extra value is the count itself, stored beside the salvaged ones; further down, gold
    // makes it two.
    EXPECT_EQ(salvaged->Values().size(), kept + 1u);
    for (int n = 0; n < COUNT; ++n) {
      if (salvaged->HasKey(Format("key{}", n))) {
        EXPECT_EQ(salvaged->GetString(Format("key{}", n)), valueOf(n));
      }
    }
    EXPECT_TRUE(damageLog.Mentions(Format("kept {} of its values", kept)));
    if (bytes == leafLost) {
      EXPECT_TRUE(damageLog.Mentions(Format("lost {}", COUNT - kept)));
    }
    EXPECT_EQ(ReadFile(damaged.Path() / "prefs.db.damaged-1"), bytes);

    salvaged->SetInt("gold", 3);
    // Closes the store, since a second copy on the same folder would be refused.
    salvaged.reset();
    const test::LogCapture laterLog;
    Prefs later;
    later.Open(damaged.Path());
    EXPECT_EQ(later.GetInt("gold"), 3);
    EXPECT_EQ(later.Values().size(), kept + 2u);
    EXPECT_EQ(laterLog.problems, std::vector<std::string>());
  }
}

TEST_F(PrefsTest, AKillWhileSettingAsideLosesNothing) {
  const fs::path store = folder.Path() / "prefs.db", salvaged = folder.Path() / "prefs.db.salvaged";
  Open()->SetInt("gold", 3);
  // Leaves a complete salvaged store and no prefs.db, which the next start must take up instead of
  // beginning empty.
  fs::rename(store, salvaged);
  // Killed once the damaged file had gone aside, and again while the next start salvaged it anew.
  EXPECT_EQ(Open()->GetInt("gold"), 3);
  ASSERT_TRUE(WriteFile(salvaged, "half a store"));
  ASSERT_TRUE(WriteFile(store, "rubbish"));
  // The half-written salvage is dropped and the rubbish yields nothing: the count is 0, not the -1
  // of a store never set aside.
  EXPECT_EQ(Open()->GetInt(Prefs::SET_ASIDE_KEY, -1), 0);
  EXPECT_FALSE(fs::exists(salvaged));
}

TEST_F(PrefsTest, AKillAtAnyStepOfSettingAsideIsFinishedByTheNextStart) {
  const auto [store, soundLog] = ThreeCommitsInALog();
  const std::string log = test::WithSecondCommitSpoiled(soundLog);
  const std::set<std::string> kept{"first", "second", "third", Prefs::SET_ASIDE_KEY};

  // Static because the hook's lambda captures nothing; the forked child inherits the value of the
  // current round.
  static int killedAt = 0;
  // Each of the nine steps has to be reached: a child that gets through Open ends in _exit(0) and
  // fails the WIFSIGNALED check.
  for (killedAt = 0; killedAt <= 8; ++killedAt) {
    SCOPED_TRACE(Format("killed before step {}", killedAt));
    const test::TempFolder copy;
    ASSERT_TRUE(WriteFile(copy.Path() / "prefs.db", store));
    ASSERT_TRUE(WriteFile(copy.Path() / "prefs.db-wal", log));
    const pid_t child = fork();
    if (child == 0) {
      Log::SetEcho(Log::Echo::NOTHING);
      // SIGKILL runs no destructors, so the files stay just as that step found them. The hook is
      // set in the child and does not touch the parent.
      PrefsFile::beforeSettingAsideStep = [](int step) {
        if (step == killedAt) raise(SIGKILL);
      };
      Prefs killed;
      killed.Open(copy.Path());
      _exit(0);
    }
    int status = 0;
    // The child must be dead before the parent opens the same folder, or it could still hold the
    // store.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    Prefs next;
    next.Open(copy.Path());
    std::set<std::string> keys;
    for (const auto& [key, value] : next.Values()) keys.insert(key);
    EXPECT_EQ(keys, kept);
    std::set<std::string> files;
    // The open store's own log and index come and go.
    for (const auto& entry : fs::directory_iterator(copy.Path())) {
      const std::string name = entry.path().filename().string();
      if (name != "prefs.db-wal" && name != "prefs.db-shm") files.insert(name);
    }
    EXPECT_EQ(files,
              (std::set<std::string>{"prefs.db", "prefs.db.damaged-1", "prefs.db.damaged-1-wal"}));
    EXPECT_EQ(ReadFile(copy.Path() / "prefs.db.damaged-1"), store);
    EXPECT_EQ(ReadFile(copy.Path() / "prefs.db.damaged-1-wal"), log);
  }
}

TEST_F(PrefsTest, AnEmptyFileIsANewStoreUnlessALogBesideItHoldsWrites) {
  const struct {
    const char* beside;
    std::string bytes;
    // Bytes in the write-ahead log mean that commits may be lost, so the empty file counts as
    // damaged; a zeroed journal or an empty log does not.
    bool isDamaged;
  } cases[] = {{"", "", false},
               {"-journal", std::string(512, '\0'), false},
               {"-wal", "", false},
               {"-wal", "written", true}};
  for (const auto& [beside, bytes, isDamaged] : cases) {
    SCOPED_TRACE(beside + bytes);
    const test::TempFolder empty;
    ASSERT_TRUE(WriteFile(empty.Path() / "prefs.db", ""));
    if (*beside) {
      ASSERT_TRUE(WriteFile(empty.Path() / ("prefs.db"s + beside), bytes));
    }

    const test::LogCapture startLog;
    {
      Prefs prefs;
      prefs.Open(empty.Path());
      EXPECT_EQ(prefs.HasKey(Prefs::SET_ASIDE_KEY), isDamaged);
      prefs.SetInt("gold", 3);
    }
    EXPECT_EQ(startLog.problems.empty(), !isDamaged);
    EXPECT_EQ(fs::exists(empty.Path() / "prefs.db.damaged-1"), isDamaged);
    if (isDamaged) {
      EXPECT_EQ(ReadFile(empty.Path() / ("prefs.db.damaged-1"s + beside)), bytes);
    }
    Prefs again;
    again.Open(empty.Path());
    EXPECT_EQ(again.GetInt("gold"), 3);
  }
}

TEST_F(PrefsTest, ADamagedLogIsSetAsideButATornLastCommitIsNot) {
  const auto [store, sound] = ThreeCommitsInALog();
  const std::string damaged = test::WithSecondCommitSpoiled(sound);
  ASSERT_NE(damaged, sound);
  // Cuts the log 100 bytes into its last frame, as if writing stopped there. The third commit is
  // dropped as unfinished and no damage is reported.
  const std::string torn = sound.substr(0, test::FramesOf(sound).back().at + 100);
  const struct {
    const char* log;
    std::string bytes;
    std::set<std::string> kept;
  } cases[] = {{"damaged", damaged, {"first", "second", "third", Prefs::SET_ASIDE_KEY}},
               {"torn", torn, {"first", "second"}}};
  for (const auto& [log, bytes, kept] : cases) {
    SCOPED_TRACE(log);
    const test::TempFolder copy;
    ASSERT_TRUE(WriteFile(copy.Path() / "prefs.db", store));
    ASSERT_TRUE(WriteFile(copy.Path() / "prefs.db-wal", bytes));

    const test::LogCapture startLog;
    Prefs opened;
    opened.Open(copy.Path());
    std::set<std::string> keys;
    for (const auto& [key, value] : opened.Values()) keys.insert(key);
    EXPECT_EQ(keys, kept);
    const bool isDamaged = kept.contains(Prefs::SET_ASIDE_KEY);
    EXPECT_EQ(startLog.Mentions("its log is damaged"), isDamaged);
    // For the torn log nothing is set aside, so there is no such file to equal the bytes.
    EXPECT_EQ(ReadFile(copy.Path() / "prefs.db.damaged-1-wal") == bytes, isDamaged);
  }
}

TEST_F(PrefsTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
  auto prefs = Open();
  prefs->SetInt("gold", 3);

  Log::SetEcho(Log::Echo::NOTHING);
  // Writing past the size limit raises SIGXFSZ, which would end the process by default; ignored,
  // it lets the write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers the soft limit alone, since an unprivileged process could not raise the hard one again.
  const rlimit fullDisk{0, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  // The second Commit runs when the first has failed, so false means two failures, which may log
  // one problem between them. The checks wait until the limit, which holds for the whole process,
  // is restored.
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
