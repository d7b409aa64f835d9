#include "platform/host/prefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>

#include "platform/base/data_error.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace cabinet::host {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::uint32_t Word(std::string_view bytes, std::size_t at, int size = 4) {
  std::uint32_t word = 0;
  for (int n = 0; n < size; ++n) word = word << 8 | static_cast<std::uint8_t>(bytes[at + n]);
  return word;
}

/// Where each page of a closed store begins, if its first byte is one of `kinds`.
std::vector<std::size_t> PagesOf(std::string_view file, std::string_view kinds) {
  const std::size_t size = Word(file, 16, 2) == 1 ? 65536 : Word(file, 16, 2);
  std::vector<std::size_t> pages;
  for (std::size_t page = 0; page < file.size() / size; ++page) {
    // The first page holds the file's header first.
    if (kinds.find(file[page * size + (page == 0 ? 100 : 0)]) != kinds.npos) {
      pages.push_back(page * size);
    }
  }
  return pages;
}

/// Where each frame of a write-ahead log begins, and whether it ends a commit.
std::vector<std::pair<std::size_t, bool>> FramesOf(std::string_view log) {
  const std::size_t frame = 24 + Word(log, 8);
  std::vector<std::pair<std::size_t, bool>> frames;
  for (std::size_t at = 32; at + frame <= log.size(); at += frame) {
    frames.emplace_back(at, Word(log, at + 4) != 0);
  }
  return frames;
}

void Garble(std::string& bytes, std::size_t from, std::size_t count) {
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), count, '\xFF');
}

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

TEST_F(PrefsTest, ADamagedFileGivesBackWhatCanStillBeRead) {
  constexpr int COUNT = 400;
  const auto valueOf = [](int n) { return Format("{:060}", n); };
  auto prefs = Open();
  for (int n = 0; n < COUNT; ++n) prefs->SetString(Format("key{}", n), valueOf(n));
  prefs.reset();
  const std::string sound = ReadFile(folder.Path() / "prefs.db").value();
  const std::size_t pageSize = Word(sound, 16, 2);

  // Index pages are 0x02 and 0x0A, table pages 0x05 and 0x0D.
  const struct {
    const char* damage;
    std::string pageKinds;
    int keptAtLeast, keptAtMost;
  } cases[] = {{"its key index", "\x02\x0A", COUNT, COUNT},
               {"a page of the table", "\x0D", 1, COUNT - 1},
               {"its first page", "", 0, 0}};
  for (const auto& [damage, pageKinds, keptAtLeast, keptAtMost] : cases) {
    SCOPED_TRACE(damage);
    std::string bytes = sound;
    if (pageKinds.empty()) Garble(bytes, 0, pageSize);
    // Of the table's leaves, one in the middle.
    const std::vector<std::size_t> pages = PagesOf(sound, pageKinds);
    for (std::size_t n = 0; n < pages.size(); ++n) {
      if (pageKinds != "\x0D" || n == pages.size() / 2) Garble(bytes, pages[n], pageSize);
    }
    const test::TempFolder damaged;
    ASSERT_TRUE(WriteFile(damaged.Path() / "prefs.db", bytes));

    const test::LogCapture damageLog;
    auto salvaged = std::make_unique<Prefs>();
    salvaged->Open(damaged.Path());
    const int kept = salvaged->GetInt(Prefs::SET_ASIDE_KEY, -1);
    EXPECT_GE(kept, keptAtLeast);
    EXPECT_LE(kept, keptAtMost);
    EXPECT_EQ(salvaged->Values().size(), kept + 1u);
    for (int n = 0; n < COUNT; ++n) {
      if (salvaged->HasKey(Format("key{}", n))) {
        EXPECT_EQ(salvaged->GetString(Format("key{}", n)), valueOf(n));
      }
    }
    EXPECT_TRUE(damageLog.Mentions(Format("kept {} of its values", kept)));
    if (pageKinds == "\x0D") {
      EXPECT_TRUE(damageLog.Mentions(Format("lost {}", COUNT - kept)));
    }
    EXPECT_EQ(ReadFile(damaged.Path() / "prefs.db.damaged-1"), bytes);

    salvaged->SetInt("gold", 3);
    salvaged.reset();
    const test::LogCapture laterLog;
    Prefs later;
    later.Open(damaged.Path());
    EXPECT_EQ(later.GetInt("gold"), 3);
    EXPECT_EQ(later.Values().size(), kept + 2u);
    EXPECT_EQ(laterLog.problems, std::vector<std::string>());
  }
}

TEST_F(PrefsTest, AnEmptyFileIsANewStoreUnlessALogBesideItHoldsWrites) {
  const struct {
    const char* beside;
    std::string bytes;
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
  const test::TempFolder live;
  Prefs prefs;
  prefs.Open(live.Path());
  for (const char* key : {"first", "second", "third"}) {
    prefs.SetInt(key, 1);
    ASSERT_TRUE(prefs.Commit());
  }
  const std::string store = ReadFile(live.Path() / "prefs.db").value();
  const std::string sound = ReadFile(live.Path() / "prefs.db-wal").value();
  const auto frames = FramesOf(sound);
  const auto firstCommit = std::ranges::find_if(frames, [](auto frame) { return frame.second; });
  ASSERT_LT(firstCommit + 1, frames.end() - 1);

  std::string damaged = sound, torn = sound;
  Garble(damaged, (firstCommit + 1)->first + 24, 64);
  torn.resize(frames.back().first + 100);
  const struct {
    const char* log;
    std::string bytes;
    std::set<std::string> kept;
  } cases[] = {{"damaged", damaged, {"first", Prefs::SET_ASIDE_KEY}},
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
    EXPECT_EQ(ReadFile(copy.Path() / "prefs.db.damaged-1-wal") == bytes, isDamaged);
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
