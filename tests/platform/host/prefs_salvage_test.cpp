/*
 * Checks how much of a damaged prefs store `SalvagePrefs` brings back from the raw bytes of the
 * file and its log. Sound stores are written through `Prefs`, copied into strings and spoiled
 * there, so each case starts from the same bytes. The first fixture maps every table leaf to its
 * keys, which lets a test name exactly the rows that damage may cost. The second keeps a store
 * whose commits have to come from the log. Offsets follow the SQLite file format, whose numbers
 * are big-endian.
 */
#include "platform/host/prefs_salvage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "support/store_damage.h"
#include "support/temp_folder.h"

namespace cabinet::host {
namespace {

using test::BigEndian;

// Enough rows to fill at least four leaves, which the first test insists on.
constexpr int COUNT = 400;

std::string KeyOf(int n) { return Format("key{:03}", n); }
// Sixty digits padded with zeros, different for each row, so that a value returned under the wrong
// key is noticed.
std::string ValueOf(int n) { return Format("{:060}", n); }

/// A closed store of `COUNT` rows over several leaves, and which keys each leaf holds.
class PrefsSalvage : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const test::TempFolder folder;
    {
      // The inner scope closes the store before its file is read; while it is open, the latest
      // commits may be in the log only.
      Prefs prefs;
      prefs.Open(folder.Path());
      for (int n = 0; n < COUNT; ++n) prefs.SetString(KeyOf(n), ValueOf(n));
    }
    // Built once and shared by the tests of the suite, which copy the bytes before spoiling them.
    sound = new std::string(ReadFile(folder.Path() / "prefs.db").value());
    keysOn = new std::map<std::size_t, std::set<std::string>>();
    // A leaf that cannot be read costs its keys, and only those.
    for (const std::size_t leaf : test::PagesOf(*sound, test::TABLE_LEAVES)) {
      // One leaf at a time is made unreadable, and whatever keys are then missing are put down as
      // its own. The map is thus learnt from the salvage itself, and the first test compares it
      // with the counts in the pages.
      std::string bytes = *sound;
      test::Garble(bytes, leaf, test::PageSize(bytes));
      const auto salvage = SalvagePrefs(bytes, "");
      for (int n = 0; n < COUNT; ++n) {
        if (!salvage.values.contains(KeyOf(n))) (*keysOn)[leaf].insert(KeyOf(n));
      }
    }
  }
  static void TearDownTestSuite() {
    delete sound;
    delete keysOn;
  }

  /// Every key but those given comes back with its own value.
  static void ExpectAllBut(const host::PrefsSalvage& salvage, const std::set<std::string>& lost) {
    // The size is compared as well, so keys that were never stored are refused too.
    EXPECT_EQ(salvage.values.size(), COUNT - lost.size());
    for (int n = 0; n < COUNT; ++n) {
      if (lost.contains(KeyOf(n))) continue;
      const auto found = salvage.values.find(KeyOf(n));
      // Stops this helper before `found` is used; the calling test goes on.
      ASSERT_NE(found, salvage.values.end()) << KeyOf(n);
      EXPECT_EQ(found->second, PrefValue(ValueOf(n))) << KeyOf(n);
    }
  }

  static inline std::string* sound;
  // Keyed by the byte at which the leaf starts in the file, not by page number.
  static inline std::map<std::size_t, std::set<std::string>>* keysOn;
};

TEST_F(PrefsSalvage, EachLeafThatCannotBeReadCostsOnlyItsOwnRowsAndSaysHowMany) {
  ASSERT_GE(keysOn->size(), 4u);
  std::size_t rows = 0;
  for (const auto& [leaf, keys] : *keysOn) {
    SCOPED_TRACE(leaf);
    // Bytes 3 and 4 of a leaf hold its number of cells, a count that does not depend on the
    // salvage.
    EXPECT_EQ(keys.size(), BigEndian(*sound, leaf + 3, 2));
    rows += keys.size();
    std::string bytes = *sound;
    test::Garble(bytes, leaf, test::PageSize(bytes));
    const auto salvage = SalvagePrefs(bytes, "");
    ExpectAllBut(salvage, keys);
    // The key index is whole, so it tells exactly what went.
    EXPECT_EQ(salvage.lost, static_cast<int>(keys.size()));
    EXPECT_FALSE(salvage.isLostCountShort);
  }
  // Together the leaves account for every row, so no key was counted on two of them.
  EXPECT_EQ(rows, static_cast<std::size_t>(COUNT));
}

TEST_F(PrefsSalvage, DamageAroundTheRowsLosesNone) {
  const std::size_t pageSize = test::PageSize(*sound);
  const auto leaves = test::PagesOf(*sound, test::TABLE_LEAVES);
  // 5 marks an inner page of a table. There must be just one, since a case below takes it for the
  // root.
  const auto inner = test::PagesOf(*sound, "\x05");
  ASSERT_EQ(inner.size(), 1u);
  // One from the middle, with other leaves on both sides of it.
  const std::size_t leaf = leaves[leaves.size() / 2];
  // The list of cell positions follows the leaf's 8-byte header; its first entry is counted from
  // the start of the page.
  const std::size_t firstCell = BigEndian(*sound, leaf + 8, 2);

  // Nothing here touches a row's own key or value, so all 400 must return. Bytes 16 and 17 hold
  // the page size: 4096 is stored as 10 00, and a 2 in front makes it 512. Two bytes of FF claim
  // 65535 cells on one leaf.
  const struct {
    const char* damage;
    std::function<void(std::string&)> spoil;
    // Cases that leave this out get false.
    bool isCountShort;
  } cases[] = {
      {"the first page garbled", [&](std::string& bytes) { test::Garble(bytes, 0, pageSize); }},
      {"the first page zeroed",
       [&](std::string& bytes) { std::fill_n(bytes.begin(), pageSize, '\0'); }},
      {"the header's page size", [](std::string& bytes) { bytes[16] = 2; }},
      {"the table's root page zeroed",
       [&](std::string& bytes) { std::fill_n(bytes.begin() + inner[0], pageSize, '\0'); }},
      // It once sent the salvage round in a circle for ever.
      {"a leaf's cell count",
       [&](std::string& bytes) { bytes[leaf + 3] = bytes[leaf + 4] = '\xFF'; }},
      {"a row number",
       [&](std::string& bytes) {
         // The payload's size takes one byte; the row number follows it.
         std::size_t end = leaf + firstCell + 1;
         while (bytes[end] & 0x80) ++end;
         // A set top bit means that another byte follows, so the loop stops at the number's last
         // byte. 0x55 leaves the top bit alone: the value changes, but not the length, and the key
         // and value stay where they were.
         bytes[end] = static_cast<char>(bytes[end] ^ 0x55);
       }},
      {"the key index", [](std::string& bytes) { bytes = test::WithoutIndex(bytes); }, true},
  };
  for (const auto& [damage, spoil, isCountShort] : cases) {
    SCOPED_TRACE(damage);
    std::string bytes = *sound;
    spoil(bytes);
    // Makes sure that the damage really changed something.
    ASSERT_NE(bytes, *sound);
    const auto salvage = SalvagePrefs(bytes, "");
    ExpectAllBut(salvage, {});
    EXPECT_EQ(salvage.lost, 0);
    // Only without the key index is there nothing to count the missing rows by, so the number lost
    // may then be too low.
    EXPECT_EQ(salvage.isLostCountShort, isCountShort);
  }
}

TEST_F(PrefsSalvage, AFileCutShortGivesBackEveryRowBeforeTheCut) {
  const std::size_t pageSize = test::PageSize(*sound);
  // Half a page at a time, so the cuts fall by turns on a page's edge and in the middle of a page.
  for (std::size_t cut = pageSize; cut < sound->size(); cut += pageSize / 2) {
    SCOPED_TRACE(cut);
    std::set<std::string> lost;
    for (const auto& [leaf, keys] : *keysOn) {
      // A leaf counts as lost as soon as any part of it lies behind the cut.
      if (leaf + pageSize > cut) lost.insert(keys.begin(), keys.end());
    }
    // At a page's edge the rows of lost leaves cannot return, so they lower the limit. In mid-page
    // some of them may, and the limit is simply 400.
    const auto salvage = SalvagePrefs(std::string_view(*sound).substr(0, cut), "");
    // Half a leaf keeps the cells that lie in it.
    EXPECT_LE(salvage.values.size(), COUNT - (cut % pageSize == 0 ? lost.size() : 0));
    for (int n = 0; n < COUNT; ++n) {
      if (!lost.contains(KeyOf(n))) {
        EXPECT_TRUE(salvage.values.contains(KeyOf(n))) << KeyOf(n);
      }
    }
    // Either the count is exact or the salvage says that it may be short.
    EXPECT_TRUE(salvage.isLostCountShort || salvage.lost == COUNT - int(salvage.values.size()));
  }
}

TEST_F(PrefsSalvage, AByteChangedAnywhereSparesEveryRowOfTheOtherPages) {
  const std::size_t pageSize = test::PageSize(*sound);
  // A fixed seed, so that a failing round comes up again on the next run.
  Random random(17);
  for (int round = 0; round < 300; ++round) {
    const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(sound->size())));
    std::string bytes = *sound;
    // Draws from 1 to 255, the upper bound being left out, as for the index above. Zero would
    // change nothing.
    bytes[at] = static_cast<char>(bytes[at] ^ random.Range(1, 256));
    SCOPED_TRACE(Format("byte {}", at));
    const auto salvage = SalvagePrefs(bytes, "");
    // Rounds down to the page's start: with pages of 4096, byte 5000 gives 4096.
    const std::size_t page = at / pageSize * pageSize;
    const auto onPage = keysOn->find(page);
    for (int n = 0; n < COUNT; ++n) {
      // Rows of the struck leaf may be missing or altered and are not looked at. If the page is no
      // table leaf, no row is excused.
      if (onPage != keysOn->end() && onPage->second.contains(KeyOf(n))) continue;
      const auto found = salvage.values.find(KeyOf(n));
      ASSERT_NE(found, salvage.values.end()) << KeyOf(n);
      EXPECT_EQ(found->second, PrefValue(ValueOf(n)));
    }
  }
}

TEST(PrefsSalvageOf, DeletedRowsStayDeletedAndABrokenChainCostsOneRecord) {
  const test::TempFolder folder;
  // Too long for a single page, so its rest goes to a chain of overflow pages.
  const std::string large(20'000, 'L');
  {
    Prefs prefs;
    prefs.Open(folder.Path());
    for (int n = 0; n < COUNT; ++n) prefs.SetString(KeyOf(n), ValueOf(n));
    // Commits the rows before any are deleted, so the deletions work on pages already stored.
    ASSERT_TRUE(prefs.Commit());
    for (int n = 0; n < COUNT; ++n) {
      // Keeps every fourth key, which is 100 of the 400; the three values below make it 103.
      if (n % 4 != 0) prefs.DeleteKey(KeyOf(n));
    }
    prefs.SetString("large", large);
    prefs.SetInt("whole", -70'000);
    prefs.SetFloat("real", 2.5f);
  }
  const std::string store = ReadFile(folder.Path() / "prefs.db").value();
  // Pages freed by the deletions, some of them taken again by the large value.
  ASSERT_GT(BigEndian(store, 36), 0u);

  const auto sound = SalvagePrefs(store, "");
  EXPECT_EQ(sound.values.size(), COUNT / 4 + 3u);
  // Bytes of deleted rows may linger in the file, and none of them may come back.
  for (int n = 0; n < COUNT; ++n) EXPECT_EQ(sound.values.contains(KeyOf(n)), n % 4 == 0) << n;
  EXPECT_EQ(sound.values.at("large"), PrefValue(large));
  EXPECT_EQ(sound.values.at("whole"), PrefValue(-70'000));
  EXPECT_EQ(sound.values.at("real"), PrefValue(2.5f));
  EXPECT_EQ(sound.lost, 0);

  // An overflow page of the large value, found by its bytes, loses the way to the next.
  const std::size_t pageSize = test::PageSize(store);
  std::size_t overflow = 0;
  for (std::size_t at = pageSize; at < store.size() && !overflow; at += pageSize) {
    // An overflow page starts with the number of the next one, and 0 marks the last. Only a page
    // with a successor will do, since its link is about to be broken.
    if (BigEndian(store, at) != 0 && store.substr(at + 4, 64) == std::string(64, 'L')) {
      overflow = at;
    }
  }
  ASSERT_NE(overflow, 0u);
  std::string broken = store;
  // The next page is now number 0xFFFFFFFF, far behind the end of the file.
  std::fill_n(broken.begin() + overflow, 4, '\xFF');
  const auto salvage = SalvagePrefs(broken, "");
  // The record is given up whole; no shortened value is returned in its place.
  EXPECT_EQ(salvage.values.size(), sound.values.size() - 1);
  EXPECT_FALSE(salvage.values.contains("large"));
  EXPECT_EQ(salvage.lost, 1);
}

/// A store that is still open, so that its last commits are in its log only.
class PrefsSalvageOfALog : public testing::Test {
 protected:
  static constexpr int COMMITS = 6;

  void SetUp() override {
    Prefs prefs;
    prefs.Open(folder.Path());
    for (int commit = 1; commit <= COMMITS; ++commit) {
      prefs.SetInt(Format("commit{}", commit), commit);
      // Overwritten by each commit, so its value tells which one the salvage got to: 50 after the
      // fifth, 60 after the sixth.
      prefs.SetInt("gold", commit * 10);
      ASSERT_TRUE(prefs.Commit());
    }
    // Both files are read while `prefs` is still open, because closing a store normally moves the
    // log into the main file and removes it.
    store = ReadFile(folder.Path() / "prefs.db").value();
    log = ReadFile(folder.Path() / "prefs.db-wal").value();
    frames = test::FramesOf(log);
    // The first page is gone, so that only the log can tell what the commits were.
    test::Garble(store, 0, test::PageSize(store));
  }

  /// The values after the given commit.
  static PrefTable After(int commit) {
    PrefTable values{{"gold", commit * 10}};
    for (int n = 1; n <= commit; ++n) values.emplace(Format("commit{}", n), n);
    return values;
  }

  /// The frames of one commit.
  std::vector<test::LogFrame> Commit(int number) const {
    std::vector<test::LogFrame> commit;
    for (const test::LogFrame& frame : frames) {
      // `number` counts down at the end of each commit, and frames are collected while it stands
      // at 1. For the second commit, the first one's last frame lowers it from 2 to 1, and the
      // next closing frame ends the loop.
      if (number == 1) commit.push_back(frame);
      if (frame.endsCommit && --number == 0) break;
    }
    return commit;
  }

  test::TempFolder folder;
  std::string store, log;
  std::vector<test::LogFrame> frames;
};

TEST_F(PrefsSalvageOfALog, EachFrameCostsOnlyItsOwnPage) {
  ASSERT_GE(frames.size(), static_cast<std::size_t>(COMMITS));
  const auto spoilFrame = [](std::size_t at) {
    // A frame is a header of 24 bytes followed by a page. The 16 spoilt bytes begin 40 into that
    // page, so the header stays as it was.
    return [at](std::string& bytes) { test::Garble(bytes, at + 24 + 40, 16); };
  };
  const auto spoilSalt = [this](int commit) {
    // Byte 8 of a frame's header belongs to the salt that ties it to the log's header. With one
    // bit flipped in each frame, the whole commit looks like a leftover from before the log was
    // restarted.
    return [this, commit](std::string& bytes) {
      for (const test::LogFrame& frame : Commit(commit)) bytes[frame.at + 8] ^= '\x01';
    };
  };
  // A log without its last commit gives the state after the fifth, with gold at 50. This counts as
  // no loss, because an unfinished or outdated commit was never part of the store. Damage to a
  // frame or to the log's header keeps all values but makes the count uncertain.
  const struct {
    const char* damage;
    std::function<void(std::string&)> spoil;
    PrefTable kept;
    bool isCountShort;
  } cases[] = {
      {"none", [](std::string&) {}, After(COMMITS), false},
      // Each later commit writes the same pages again.
      {"a frame of the second commit", spoilFrame(Commit(2).front().at), After(COMMITS), true},
      {"the log's header", [](std::string& bytes) { test::Garble(bytes, 0, 32); }, After(COMMITS),
       true},
      {"the last commit, torn",
       [this](std::string& bytes) { bytes.resize(frames.back().at + 100); }, After(COMMITS - 1),
       false},
      {"the last commit, from an earlier generation", spoilSalt(COMMITS), After(COMMITS - 1),
       false},
  };
  for (const auto& [damage, spoil, kept, isCountShort] : cases) {
    SCOPED_TRACE(damage);
    std::string bytes = log;
    spoil(bytes);
    const auto salvage = SalvagePrefs(store, bytes);
    // Compares the whole table, so neither a stale value nor an extra key gets through.
    EXPECT_EQ(salvage.values, kept);
    EXPECT_EQ(salvage.isLostCountShort, isCountShort);
  }
}

TEST_F(PrefsSalvageOfALog, AnyDamageToTheLogEnds) {
  // Seeded, so the same 200 rounds are run each time.
  Random random(5);
  for (int round = 0; round < 200; ++round) {
    std::string bytes = log, file = store;
    for (int change = random.Range(1, 20); change > 0; --change) {
      // Most changes go to the log, the rest to a main file whose first page is already garbled.
      std::string& target = random.Chance(0.7) ? bytes : file;
      const int at = random.Range(0, static_cast<int>(target.size()));
      target[at] = static_cast<char>(random.Next());
    }
    // Cutting comes last, because the loop above needs a byte to pick. Any length may result, from
    // nothing to the full log.
    if (random.Chance(0.2)) bytes.resize(random.Range(0, static_cast<int>(bytes.size()) + 1));
    const auto salvage = SalvagePrefs(file, bytes);
    // What matters is that the call returns at all. Seven keys were stored; the limit leaves room
    // for a few misread ones but not for endless repetition.
    EXPECT_LE(salvage.values.size(), 64u);
  }
}

}  // namespace
}  // namespace cabinet::host
