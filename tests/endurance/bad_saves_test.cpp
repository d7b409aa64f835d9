/*
 * Starts the game on damaged, unwritable or nonsensical saves and checks what survives. The
 * fixture plays a session and leaves its save twice, once closed in order and once as it stood
 * while the game still ran. The tests spoil one of these or start from an empty folder, let a
 * RandomPlayer play on and relaunch, and read the models, the stored values and the captured log.
 * The full-disk and read-only guards work from construction to destruction, so their place
 * relative to the player decides whether its start, its play or its closing meets the trouble.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <csignal>
#include <span>

#include "endurance/endurance.h"
#include "endurance/mutation.h"
#include "endurance/random_player.h"
#include "i18n/game_text.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/host/prefs_file.h"
#include "platform/host/prefs_salvage.h"
#include "progress/char_model.h"
#include "progress/daily_data_model.h"
#include "progress/lobby_model.h"
#include "progress/prefs_def.h"
#include "progress/stage_model.h"
#include "support/log_capture.h"
#include "support/store_damage.h"
#include "support/temp_folder.h"
#include "ui/window_manager.h"

namespace cabinet::endurance {
namespace {

namespace fs = std::filesystem;
using host::PrefTable;
using host::PrefValue;

/// While it lives, no file can grow beyond `room` bytes, as on a disk that is all but full.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    // Only the soft limit goes down. The hard limit stays, since a process without privileges
    // couldn't raise it again in the destructor.
    const rlimit none{room, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  // Going over the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error instead. As a member initialiser this runs before the constructor's
  // body lowers the limit, and the destructor puts the limit back before the handler.
  sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit _usual{};
};

/// While it lives, the folder and its files cannot be changed, even by root.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path folder) : _folder(std::move(folder)) { SetWritable(false); }
  ~ReadOnly() { SetWritable(true); }

 private:
  // Changes the folder and its direct entries, not what lies deeper.
  void SetWritable(bool isWritable) {
    const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(_folder, fs::perms::owner_write, change);
    for (const fs::path& file : fs::directory_iterator(_folder)) {
      fs::permissions(file, fs::perms::owner_write, change);
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
    // Version 3 of the interface passes the capabilities in two parts, and the kernel fills both,
    // so one struct would be too little.
    __user_cap_data_struct powers[2]{};
    syscall(SYS_capget, &header, powers);
    // Root passes over permission bits by way of CAP_DAC_OVERRIDE, so that is taken out of the
    // effective set. It stays in the permitted set, from which the second call can bring it back.
    powers[0].effective = powers[0].permitted & ~(isWritable ? 0 : 1u << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, powers);
  }

  fs::path _folder;
};

/// Has the save of someone who has won a stage of every game and left another unfinished.
class BadSaves : public testing::Test {
 protected:
  static constexpr int GOLD = 4321;

  BadSaves() {
    BeginCase("making a save");
    RandomPlayer player({{.dataFolder = quit.Path()}});
    for (const GameName game : games) {
      player.Win({game, GameMode::EASY, 1});
      player.driver.Join(Unfinished(game));
      player.driver.Monkey(10);
    }
    // The gold has to be in the files before the copy below, since later tests expect it in both
    // folders. That is why a step is run after it is set.
    player.GoHome();
    CharModel::inst().InitGoldFromRemote(GOLD);
    player.driver.Step();
    // The player is still alive here, so the copy has the write-ahead log that a kill would leave.
    // The original folder is finished only when the player is destroyed at the end of this
    // constructor.
    fs::copy(quit.Path(), killed.Path());
    // The tests provoke problems on purpose and read them through LogCapture, so the echo would be
    // mere noise. The destructor turns it on again for the tests that follow.
    Log::SetEcho(Log::Echo::NOTHING);
  }
  ~BadSaves() override { Log::SetEcho(Log::Echo::PROBLEMS); }

  static GameSltInfo Unfinished(GameName game) { return {game, GameMode::EASY, 5}; }

  /// Earns a record that the save lacks, and roams the lobby.
  static void PlayOn(RandomPlayer& player, GameName game = GameName::FLOW) {
    // Stage 10 is neither the stage 1 that the fixture won nor the stage 5 that it left
    // unfinished, so the win must add a record.
    player.Win({game, GameMode::EASY, 10});
    player.driver.Wait(5);
    player.driver.Monkey(10);
    player.GoHome();
    player.driver.Monkey(60);
    player.GoHome();
  }

  const std::vector<GameName> games = Shipped().LobbyGames();
  Random random{SeedOf(0)};
  /// As an orderly quit and a kill leave it.
  test::TempFolder quit, killed;
};

TEST_F(BadSaves, ADamagedFileIsReadOrKeptAsideAndSavingGoesOn) {
  const std::string sound = *ReadFile(quit.Path() / "prefs.db");
  const PrefTable values = host::PrefsFile(quit.Path()).Load();
  const int size = static_cast<int>(sound.size());

  for (int number = 0; number < ShortOrLong(8, 200); ++number) {
    std::string bytes = sound;
    // Even rounds cut the file and odd ones overwrite up to 5000 bytes. Rounds 0 to 3 are fixed:
    // cut at 0, garbage from 0, cut at 1, garbage from 1. Later rounds start at a random place.
    const int from = number < 4 ? number / 2 : random.Range(0, size);
    if (number % 2 == 0) {
      bytes.resize(from);
    } else {
      for (char& byte : std::span(bytes).subspan(from, std::min(size - from, 5000))) {
        byte = static_cast<char>(random.Next());
      }
    }
    BeginCase(Format("{} byte {}", number % 2 == 0 ? "cut at" : "garbage from", from));
    const test::TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.Path() / "prefs.db", bytes));

    const test::LogCapture log;
    // Only the effects of loading matter here: whether the file was set aside, and whether the log
    // says so. The two must go together.
    std::ignore = host::PrefsFile(folder.Path()).Load();
    const auto kept = ReadFile(folder.Path() / "prefs.db.damaged-1");
    EXPECT_EQ(kept.has_value(), log.Mentions("can't read"));
    if (bytes.empty()) {
      // As a first start that ended early leaves it.
      EXPECT_FALSE(kept);
      EXPECT_TRUE(host::PrefsFile(folder.Path()).Load().empty());
    } else if (kept) {
      EXPECT_TRUE(kept == bytes);
    } else {
      // Damage inside a value is beyond the file's checks, but no key may vanish unnoticed.
      EXPECT_EQ(host::PrefsFile(folder.Path()).Load().size(), values.size());
    }

    // The load above may have moved or replaced the file, so the same damage is written again for
    // the game itself to meet.
    ASSERT_TRUE(WriteFile(folder.Path() / "prefs.db", bytes));
    RandomPlayer player({{.dataFolder = folder.Path()}, SeedOf(number)});
    PlayOn(player);
    player.driver.Relaunch();
    // At least 1, because the stage won just now must be there after the relaunch, while the
    // damage may have cost the one won before.
    EXPECT_GE(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::EASY), 1);
    EXPECT_FALSE(log.Mentions("can't save"));
  }
}

TEST_F(BadSaves, ADamagedIndexOrLogCostsOnlyWhatItHidesAndIsToldOfOnce) {
  const PrefTable sound = host::PrefsFile(quit.Path()).Load();
  const test::TempFolder index, log, created;
  fs::copy(quit.Path(), index.Path());
  // The copy is complete and only its main file is overwritten, so any loss comes from the missing
  // index alone.
  ASSERT_TRUE(WriteFile(index.Path() / "prefs.db",
                        test::WithoutIndex(*ReadFile(quit.Path() / "prefs.db"))));
  fs::copy(killed.Path(), log.Path());
  const std::string spoiledLog =
      test::WithSecondCommitSpoiled(*ReadFile(killed.Path() / "prefs.db-wal"));
  ASSERT_TRUE(WriteFile(log.Path() / "prefs.db-wal", spoiledLog));
  // As a kill during the very first start leaves it.
  ASSERT_TRUE(WriteFile(created.Path() / "prefs.db", ""));
  ASSERT_TRUE(WriteFile(created.Path() / "prefs.db-journal", ""));

  for (const fs::path& folder : {index.Path(), log.Path(), created.Path()}) {
    BeginCase(folder.string());
    // The empty store with its empty journal is no damage. It must start without a window, without
    // a copy set aside and without a line in the log.
    const bool isDamaged = folder != created.Path();
    // Held in an optional so that this capture can end before the one for the play begins. What
    // the start reports is thus kept apart from what comes later.
    std::optional<test::LogCapture> startLog(std::in_place);
    RandomPlayer player({{.dataFolder = folder}});
    player.driver.SkipSplash();
    EXPECT_EQ(WindowManager::IsOpened(WindowId::CONFIRM), isDamaged);
    EXPECT_EQ(fs::exists(folder / "prefs.db.damaged-1"), isDamaged);
    EXPECT_EQ(startLog->problems.empty(), !isDamaged);
    if (folder == index.Path()) {
      // The launch itself changes some values, as the day's counters.
      for (const auto& [key, value] : sound) EXPECT_TRUE(host::Prefs::inst().HasKey(key)) << key;
      EXPECT_EQ(CharModel::inst().gold(), GOLD);
    }
    if (folder == log.Path()) {
      EXPECT_TRUE(startLog->Mentions("its log is damaged"));
      // The log goes aside along with the store, byte for byte, so that nothing in it is lost for
      // good.
      EXPECT_EQ(ReadFile(folder / "prefs.db.damaged-1-wal"), spoiledLog);
    }
    startLog.reset();

    const test::LogCapture playLog;
    PlayOn(player);
    player.driver.Relaunch();
    player.driver.SkipSplash();
    // The save was replaced by a sound one at the first start. A second start must therefore
    // neither show the notice again nor set another copy aside.
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::CONFIRM));
    EXPECT_GE(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::EASY), 1);
    EXPECT_FALSE(playLog.Mentions("can't"));
    EXPECT_FALSE(fs::exists(folder / "prefs.db.damaged-2"));
  }
}

TEST_F(BadSaves, OnAFullDiskPlayGoesOnAndIsSavedOnceThereIsRoom) {
  const test::TempFolder empty;
  for (const fs::path& folder : {quit.Path(), killed.Path(), empty.Path()}) {
    BeginCase(folder.string());
    const test::LogCapture log;
    // With room for 0 bytes no write to a file succeeds. The guard is there before the player, so
    // the start meets the full disk as well as the play.
    std::optional<FullDisk> fullDisk(std::in_place);
    RandomPlayer player({{.dataFolder = folder}});
    const int gold = CharModel::inst().gold();
    PlayOn(player);
    // Nothing could reach the disk so far, so these are the values held in memory. Once there is
    // room, the relaunch has to bring the same FLOW records back from the file.
    const PrefTable played = host::Prefs::inst().Values();
    fullDisk.reset();

    EXPECT_EQ(gold, folder == empty.Path() ? 0 : GOLD);
    EXPECT_TRUE(log.Mentions("can't save"));
    // Play tries to save many times, but the trouble may be reported only once or twice, not at
    // each attempt.
    EXPECT_LE(log.problems.size(), 2u) << testing::PrintToString(log.problems);
    player.driver.Relaunch();
    EXPECT_EQ(host::Prefs::inst().Values().at("FLOW"), played.at("FLOW"));
    EXPECT_FALSE(fs::exists(folder / "prefs.db.damaged-1"));
  }
}

TEST_F(BadSaves, AReadOnlyFolderIsPlayedFromAndLeftAsItIs) {
  const test::TempFolder empty;
  // In the last case the data folder doesn't exist, and its parent is the one that is read-only,
  // so it can't even be made.
  const struct {
    fs::path readOnly, data;
    int gold;
  } cases[] = {{quit.Path(), quit.Path(), GOLD},
               {killed.Path(), killed.Path(), GOLD},
               {empty.Path(), empty.Path(), 0},
               {empty.Path(), empty.Path() / "not yet made", 0}};
  for (const auto& [readOnly, data, gold] : cases) {
    BeginCase(data.string());
    // Made before the player and so destroyed after it, which means that the player's closing too
    // finds the folder read-only.
    const ReadOnly guard(readOnly);
    const test::LogCapture log;
    RandomPlayer player({{.dataFolder = data}});
    EXPECT_EQ(CharModel::inst().gold(), gold);
    PlayOn(player);
    EXPECT_TRUE(log.Mentions("can't save"));
    EXPECT_LE(log.problems.size(), 2u) << testing::PrintToString(log.problems);
    player.driver.Relaunch();
    // Nothing could be stored, so the relaunch must find the gold that the folder held at first,
    // and 0 where there was no save.
    EXPECT_EQ(CharModel::inst().gold(), gold);
  }
}

// Covers whole numbers at their limits, a float where a count is expected, text that is no JSON,
// JSON of the wrong shape and a number too large for an int. Round n of the test below gives entry
// n to all keys, so the number of entries sets how many rounds are uniform.
const std::vector<PrefValue> RUBBISH{INT_MAX, INT_MIN, -1,   1e30f,        "",           "rubbish",
                                     "[1,",   "[]",    "{}", "[-1,99,24]", "99999999999"};

/// In the first rounds every value becomes the same rubbish. One bad value can hide another, so in
/// the later ones only some change, each in its own way.
PrefTable Spoiled(PrefTable values, std::size_t round, Random& random) {
  for (auto& [key, value] : values) {
    const auto* text = std::get_if<std::string>(&value);
    if (round < RUBBISH.size()) {
      value = RUBBISH[round];
    } else if (random.Chance(0.2)) {
      // In the later rounds a value has a chance of 0.2 to be replaced outright and 0.3 of the
      // remaining 0.8, or 0.24, to be altered. That leaves 0.56 unchanged on average.
      value = random.Pick(RUBBISH);
    } else if (random.Chance(0.3)) {
      // Text is mutated and stays text. Any other value becomes a small int, so a float changes
      // its type here too.
      value = text ? PrefValue(Mutated(*text, random)) : random.Range(-2, 30);
    }
  }
  return values;
}

TEST_F(BadSaves, RubbishValuesDoNoHarmAndThoseOfTheWrongTypeAreKept) {
  PrefTable sound = host::PrefsFile(quit.Path()).Load();
  using namespace PrefsDef;
  // Adds keys that a short session may not have written, so that their readers meet rubbish too.
  // Neither emplace nor the insert below touches a key that the save already has.
  for (const char* key : {TIPS_CNT, GAME_THEME, IS_SCORED, LAST_REWARD_TIME, REWARD_DAY_COUNT,
                          ONLINE_REWARD_TIME, FREE_TIPS_USED_CNT, NOTI_DAILY_FREE_TIPS_CNT}) {
    sound.emplace(key, 0);
  }
  sound.insert({{"langue_code", "en_US"}, {NEED_SHOW_GAME_OPEN, "[2]"}});
  for (const GameName game : games) sound.emplace(Format(PASS_STAGE, game, GameMode::NORMAL), 0);
  std::set<std::string> keys;
  for (const auto& [key, value] : sound) keys.insert(key);

  // The short run has 14 rounds: 11 uniform ones and 3 mixed ones.
  for (int round = 0; round < ShortOrLong(14, 500); ++round) {
    BeginCase(Format("round {}", round));
    const test::TempFolder folder;
    const PrefTable spoiled = Spoiled(sound, round, random);
    {
      host::PrefsFile file(folder.Path());
      std::ignore = file.Load();
      file.Store(keys, spoiled);
    }

    const test::LogCapture log;
    // The save was made on the first day. The rounds start on that day, the next one or the one
    // after, so the daily values are read with no change of day, with a streak and with a gap.
    RandomPlayer player({{.dataFolder = folder.Path()},
                         SeedOf(round),
                         host::Calendar::DEFAULT_START.AddDays(round % 3)});
    for (const GameName game : {GameName::SUDOKU, random.Pick(games)}) {
      player.driver.Join(Unfinished(game));
      player.driver.Monkey(10);
    }
    PlayOn(player, random.Pick(games));

    const host::Prefs& prefs = host::Prefs::inst();
    for (const auto& [key, value] : spoiled) {
      // A value that kept its type may rightly be changed by play, so only those of another type
      // are followed. Each must be found unchanged, either under its own key or under the key with
      // ".unreadable" added.
      if (value.index() == sound[key].index()) continue;
      const auto holdsIt = [&](const PrefValue* held) { return held && *held == value; };
      EXPECT_TRUE(holdsIt(prefs.Find(key)) || holdsIt(prefs.Find(key + ".unreadable"))) << key;
    }
    // Gold is stored as an int, so any other type in its place has to be named in the log.
    if (!std::holds_alternative<int>(spoiled.at(PrefsDef::GOLD))) {
      EXPECT_TRUE(log.Mentions("\"gold\""));
    }
  }
}

/// Stores `spoiled` over the values of the save in `folder`, each unlike what it was.
void Spoil(const fs::path& folder, PrefTable values,
           const std::map<std::string, PrefValue>& spoiled) {
  std::set<std::string> keys;
  for (const auto& [key, value] : spoiled) {
    // A replacement that finds nothing to replace gives back the same text, and the test would
    // then check an unspoiled save. This catches it.
    ASSERT_NE(values[key], value) << key;
    values[key] = value;
    keys.insert(key);
  }
  host::PrefsFile file(folder);
  std::ignore = file.Load();
  file.Store(keys, values);
}

TEST_F(BadSaves, ValuesOutOfRangeAreNamedAndClampedOrKeptAside) {
  using namespace PrefsDef;
  PrefTable values = host::PrefsFile(quit.Path()).Load();
  const int flowStages = Shipped().StageCounts(GameName::FLOW).front();
  const std::string flowPass = Format(PASS_STAGE, GameName::FLOW, GameMode::EASY);
  const std::string sudokuPass = Format(PASS_STAGE, GameName::SUDOKU, GameMode::EASY);
  const std::string daily = std::get<std::string>(values.at(DAILY_DATA));
  // The first won stage of one-line is filed under another key.
  const std::string oneLine = std::get<std::string>(values.at(ONE_LINE));
  // Has one fault for each way of reading: an unknown theme, negative counts, a pass number five
  // beyond the catalogue, a word where a time belongs, a record under the wrong key and too many
  // tips.
  const std::map<std::string, PrefValue> spoiled{
      {GAME_THEME, 7},
      {REWARD_DAY_COUNT, -3},
      {DAILY_DATA, ReplaceAll(daily, "\"consecutiveDay\":1", "\"consecutiveDay\":-2")},
      {flowPass, flowStages + 5},
      {sudokuPass, -4},
      {LAST_NOTI_NEW_GAME_UTC, "soon"},
      {ONE_LINE, ReplaceAll(oneLine, "\"keys\":[\"1_1\"", "\"keys\":[\"3_7\"")},
      {TIPS_CNT, 1'000'000}};
  Spoil(quit.Path(), values, spoiled);

  BeginCase("values out of range");
  const test::LogCapture log;
  RandomPlayer player({{.dataFolder = quit.Path()}});
  // The models read their values at the start, so each bad key must have been named before any
  // play.
  for (const auto& [key, value] : spoiled) EXPECT_TRUE(log.Mentions(Format("\"{}\"", key))) << key;
  const host::Prefs& prefs = host::Prefs::inst();
  const auto keptAside = [&](const std::string& key) {
    const PrefValue* aside = prefs.Find(key + ".unreadable");
    return aside && *aside == spoiled.at(key);
  };
  for (const std::string& key : {std::string(GAME_THEME), std::string(LAST_NOTI_NEW_GAME_UTC),
                                 std::string(ONE_LINE), sudokuPass}) {
    EXPECT_TRUE(keptAside(key)) << key;
  }
  EXPECT_EQ(CharModel::inst().gameTheme(), GameTheme::NORMAL);
  // The million tips count as gold but are first limited to 999,999, so the total is 4321 +
  // 999,999.
  EXPECT_EQ(CharModel::inst().gold(), GOLD + 999'999);
  // The -4 is thrown out, and the stage that the fixture won still counts.
  EXPECT_EQ(LobbyModel::inst().GetPassStageNum(GameName::SUDOKU, GameMode::EASY), 1);
  // This number is named in the log but not lowered.
  EXPECT_EQ(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::EASY), flowStages + 5);
  // The record was filed as "3_7", yet it must be found as the stage 1 that it was made for.
  EXPECT_TRUE(StageModel::inst().HasPassed(GameName::ONE_LINE, GameMode::EASY, 1));
  PlayOn(player, GameName::COLOR_FILL);
}

TEST_F(BadSaves, CountsBeyondWhatPlayCanReachComeDownAndAreNamed) {
  using namespace PrefsDef;
  PrefTable values = host::PrefsFile(quit.Path()).Load();
  const std::string daily = std::get<std::string>(values.at(DAILY_DATA));
  const std::string hardSudoku = Format(GAME_MODE_UNLOCK, GameName::SUDOKU, GameMode::HARD);
  const std::string flowPass = Format(PASS_STAGE, GameName::FLOW, GameMode::EASY);
  const std::string sudokuPass = Format(PASS_STAGE, GameName::SUDOKU, GameMode::EASY);
  const std::map<std::string, PrefValue> spoiled{
      {TIPS_CNT, -7},
      {PrefsDef::GOLD, 2'000'000'000},
      {DAILY_DATA, ReplaceAll(daily, "\"consecutiveDay\":1", "\"consecutiveDay\":500")},
      {CONSECUTIVE_DAY, 400},
      {hardSudoku, 5000},
      {flowPass, 1.0f},
      {sudokuPass, "1"}};
  Spoil(quit.Path(), values, spoiled);

  BeginCase("counts beyond what play can reach");
  const test::LogCapture log;
  RandomPlayer player({{.dataFolder = quit.Path()}});
  const int hardStages = LobbyModel::inst().GetLevelInfo(GameMode::HARD, GameName::SUDOKU).stageNum;
  EXPECT_EQ(LobbyModel::inst().GetUnlockCount(GameName::SUDOKU, GameMode::HARD), hardStages);
  for (const auto& [key, value] : spoiled) EXPECT_TRUE(log.Mentions(Format("\"{}\"", key))) << key;
  const host::Prefs& prefs = host::Prefs::inst();
  // The two billion come down to this ceiling, and the stored number stays readable under its
  // other key.
  EXPECT_EQ(CharModel::inst().gold(), 100'999'999);
  EXPECT_EQ(prefs.GetInt(std::string(PrefsDef::GOLD) + ".unreadable"), 2'000'000'000);
  // With -1 as the fallback, a 0 can only come from a stored value, so the -7 was corrected in the
  // store and not just skipped.
  EXPECT_EQ(prefs.GetInt(TIPS_CNT, -1), 0);
  // The save was made on the day of the first start, and the app is started again on that day.
  EXPECT_EQ(DailyDataModel::inst().dailyData().consecutiveDay, 1);
  EXPECT_EQ(prefs.GetInt(CONSECUTIVE_DAY), 1);
  EXPECT_EQ(prefs.GetInt(hardSudoku), hardStages);
  EXPECT_EQ(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::EASY), 1);
  EXPECT_EQ(LobbyModel::inst().GetPassStageNum(GameName::SUDOKU, GameMode::EASY), 1);
  PlayOn(player, GameName::SUDOKU);
}

TEST_F(BadSaves, TenThousandRecordsThatTheCatalogueLacksGoAtTheFirstStart) {
  PrefTable values = host::PrefsFile(quit.Path()).Load();
  Json stored = Json::Parse(std::get<std::string>(values.at("FLOW")));
  Json keys = stored["keys"], records = stored["values"];
  // The records are added behind the fixture's own one, in the same paired form of keys and
  // values, so the text is valid and only the stages are unknown.
  for (int stage = 1; stage <= 10'000; ++stage) {
    const StageRecord record{stage % 3 == 0 ? 40 : 1, 1000 + stage, stage};
    keys.Push(record.Key());
    records.Push(record.ToJson());
  }
  values["FLOW"] = Json::Object({{"keys", keys}, {"values", records}}).Dump();
  {
    host::PrefsFile file(quit.Path());
    std::ignore = file.Load();
    file.Store({"FLOW"}, values);
  }

  BeginCase("ten thousand records beyond the catalogue");
  RandomPlayer player({{.dataFolder = quit.Path()}});
  // Of the 10,001 records only the win of stage 1 is left. The win in PlayOn makes it 2, and the
  // relaunch shows that the trimmed list was saved.
  EXPECT_EQ(StageModel::inst().CountRecords(GameName::FLOW), 1);
  PlayOn(player);
  player.driver.Relaunch();
  player.driver.SkipSplash();
  EXPECT_EQ(StageModel::inst().CountRecords(GameName::FLOW), 2);
  EXPECT_EQ(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::EASY), 2);
}

/// The keys and values of a store as a player's launch would find them.
PrefTable Stored(const fs::path& folder) { return host::PrefsFile(folder).Load(); }

/// Expects the notices, in one window, that the save was set aside with `kept` values and, when
/// `isFailing`, that nothing can be saved.
void ExpectNotices(RandomPlayer& player, std::optional<int> kept, bool isFailing) {
  player.driver.SkipSplash();
  // An empty optional means that nothing was set aside, while 0 means that a save was set aside
  // and gave nothing back, which the player must still be told. With both troubles the text is the
  // first notice, two breaks and the second.
  std::string notice = kept ? Format(GameText::SAVE_SET_ASIDE(), *kept) : "";
  if (isFailing) notice += (notice.empty() ? "" : "[br][br]") + GameText::SAVE_FAILING();
  ASSERT_EQ(WindowManager::IsOpened(WindowId::CONFIRM), !notice.empty());
  if (notice.empty()) return;
  EXPECT_EQ(player.driver.Get("txtContent").Text(), notice);
  player.driver.Tap("btnConfirm");
  // The window needs a moment to close. Until it has, a later check for a repeated notice would
  // see this one.
  player.driver.Wait(0.5f);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::CONFIRM));
}

TEST_F(BadSaves, ADamagedSaveEndsItsStartAndGivesBackEveryRowThatIsWhole) {
  const std::string store = *ReadFile(quit.Path() / "prefs.db");
  const PrefTable sound = Stored(quit.Path());
  const std::size_t pageSize = test::PageSize(store);
  const auto leaves = test::PagesOf(store, test::TABLE_LEAVES);
  const auto inner = test::PagesOf(store, "\x05");
  // The root case below needs a table that has grown beyond a single page. If the fixture's save
  // ever becomes too small for that, the test says so here.
  ASSERT_FALSE(inner.empty());

  struct Case {
    std::string damage, bytes;
  };
  std::vector<Case> cases;
  // Each case spoils a fresh copy of the store, so the damages don't add up.
  const auto add = [&](std::string damage, const std::function<void(std::string&)>& spoil) {
    std::string bytes = store;
    spoil(bytes);
    cases.push_back({std::move(damage), std::move(bytes)});
  };
  add("the first page zeroed",
      [&](std::string& bytes) { std::fill_n(bytes.begin(), pageSize, 0); });
  add("the root page zeroed",
      [&](std::string& bytes) { std::fill_n(bytes.begin() + inner[0], pageSize, 0); });
  for (const std::size_t leaf : leaves) {
    // Both bytes of the count become 0xFF, which claims 65,535 cells, far more than the page
    // holds.
    add(Format("the cell count of the leaf at {}", leaf),
        [&](std::string& bytes) { bytes[leaf + 3] = bytes[leaf + 4] = '\xFF'; });
    // The largest number of its length, so that it stands out of order.
    add(Format("the first row number of the leaf at {}", leaf), [&](std::string& bytes) {
      // Follows the first cell pointer and steps over one byte of payload size to the row number.
      // That number is a varint, whose bytes have the high bit set except the last. One byte
      // becomes 7F, or 127, and two become FF 7F, or 16,383, so the length of the cell stays the
      // same.
      std::size_t at = leaf + test::BigEndian(bytes, leaf + 8, 2) + 1;
      for (; bytes[at] & 0x80; ++at) bytes[at] = '\xFF';
      bytes[at] = '\x7F';
    });
  }
  // The header still counts the pages that the cut took.
  for (std::size_t cut = pageSize; cut < store.size(); cut += ShortOrLong(4, 1) * pageSize) {
    add(Format("cut after {} pages", cut / pageSize),
        [&](std::string& bytes) { bytes.resize(cut); });
  }

  for (const auto& [damage, bytes] : cases) {
    BeginCase(damage);
    const test::TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.Path() / "prefs.db", bytes));
    // Salvaging directly gives the number that the game's own notice and log line are held against
    // below.
    const PrefTable salvaged = host::SalvagePrefs(bytes, "").values;
    const bool isCut = bytes.size() < store.size();
    if (!isCut) {
      // Zeroed pages above the leaves, wrong cell counts and wrong row numbers leave the rows
      // themselves whole, so all values must return. Only a cut may lose some.
      EXPECT_EQ(salvaged, sound);
    }
    // A value that is given back must be the right one. A key that the save never had makes at()
    // throw, so invented rows fail as well.
    for (const auto& [key, value] : salvaged) EXPECT_EQ(value, sound.at(key)) << key;

    const test::LogCapture log;
    {
      // Lives in a scope of its own, so the game has closed and saved before the second one starts
      // on the same folder.
      RandomPlayer player({{.dataFolder = folder.Path()}});
      ExpectNotices(player, salvaged.size(), false);
      PlayOn(player);
    }
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.db.damaged-1"), bytes);
    EXPECT_TRUE(log.Mentions(Format("kept {} of its values", salvaged.size())));
    // This start has to find a sound store with the new win in it, not the damaged one.
    RandomPlayer again({{.dataFolder = folder.Path()}});
    EXPECT_GE(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::EASY), 1);
    if (!isCut) {
      EXPECT_EQ(CharModel::inst().gold(), GOLD);
    }
    EXPECT_FALSE(log.Mentions("can't save"));
  }
}

TEST_F(BadSaves, ADamagedLogFrameCostsOnlyItsOwnPage) {
  const std::string sound = *ReadFile(killed.Path() / "prefs.db-wal");
  const PrefTable values = Stored(killed.Path());
  const auto frames = test::FramesOf(sound);
  ASSERT_GE(frames.size(), 2u);
  // Which frame holds the newest copy of each page, up to the last commit.
  std::map<std::uint32_t, std::size_t> newest;
  std::size_t committed = 0;
  for (std::size_t n = 0; n < frames.size(); ++n) {
    // Ends up one past the last frame that completes a commit. Frames behind that were never
    // committed and don't count.
    if (frames[n].endsCommit) committed = n + 1;
  }
  // A frame begins with its page number, and later frames overwrite earlier ones in the map. With
  // pages 3, 5, 3 in frames 0, 1, 2, page 3 is newest in frame 2, so damage to frame 0 costs
  // nothing.
  for (std::size_t n = 0; n < committed; ++n) newest[test::BigEndian(sound, frames[n].at)] = n;

  struct Case {
    std::string damage, log;
    bool isWhole;
  };
  std::vector<Case> cases;
  std::string header = sound;
  // All frames are still intact behind the spoiled header, so every value is expected back.
  test::Garble(header, 0, 16);
  cases.push_back({"the log's header", header, true});
  // A bad last commit frame is what a kill leaves, and no damage: SQLite reads up to the one
  // before.
  const int step = std::max<int>(1, static_cast<int>(committed) / ShortOrLong(4, 1000));
  for (std::size_t n = 0; n + 1 < committed; n += step) {
    std::string log = sound;
    // Passes the frame's header of 24 bytes and spoils 8 bytes at offset 200 of the page, so the
    // page number stays readable and only the content is wrong.
    test::Garble(log, frames[n].at + 24 + 200, 8);
    const bool isNewest = newest[test::BigEndian(sound, frames[n].at)] == n;
    cases.push_back({Format("frame {} of {}", n, committed), log, !isNewest});
  }

  for (const auto& [damage, log, isWhole] : cases) {
    BeginCase(damage);
    const test::TempFolder folder;
    fs::copy(killed.Path(), folder.Path());
    ASSERT_TRUE(WriteFile(folder.Path() / "prefs.db-wal", log));
    const test::LogCapture startLog;
    RandomPlayer player({{.dataFolder = folder.Path()}});
    player.driver.SkipSplash();
    EXPECT_TRUE(startLog.Mentions("its log is damaged"));
    // When no value is missing, the log mustn't speak of a loss of 0.
    EXPECT_FALSE(startLog.Mentions("lost 0"));
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.db.damaged-1-wal"), log);
    // If the newest copy of a page is hit, its values may be gone or old, so the full check is
    // made only where an older copy was hit or the header alone.
    if (isWhole) {
      // The launch itself changes some values, as the day's counters.
      for (const auto& [key, value] : values) EXPECT_TRUE(host::Prefs::inst().HasKey(key)) << key;
      EXPECT_EQ(CharModel::inst().gold(), GOLD);
    }
  }
}

TEST_F(BadSaves, WhenNothingCanBeSavedThePlayerIsToldOnceAndItIsSavedOnceItCanBe) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil, mend;
    int gold;
  };
  const auto store = [](const fs::path& folder) { return folder / "prefs.db"; };
  const auto removeStore = [&](const fs::path& folder) { fs::remove_all(store(folder)); };
  // The guards stand outside the cases because one function puts them up and another takes them
  // down, with a whole session in between.
  std::optional<FullDisk> fullDisk;
  std::optional<ReadOnly> readOnly;
  // The first three put something other than a file where the store belongs. A folder with content
  // can't be removed like an empty one, opening a pipe to read waits for a writer, and /dev/zero
  // has no end, so a start that simply reads would hang. The last two leave a readable save, so
  // its gold is expected.
  const Case cases[] = {
      {"a folder in its place",
       [&](const fs::path& folder) { fs::create_directories(store(folder) / "inside"); },
       removeStore, 0},
      {"a pipe in its place",
       [&](const fs::path& folder) { ASSERT_EQ(mkfifo(store(folder).c_str(), 0600), 0); },
       removeStore, 0},
      {"a device in its place",
       [&](const fs::path& folder) { fs::create_symlink("/dev/zero", store(folder)); }, removeStore,
       0},
      {"a full disk", [&](const fs::path&) { fullDisk.emplace(); },
       [&](const fs::path&) { fullDisk.reset(); }, GOLD},
      {"a read-only folder", [&](const fs::path& folder) { readOnly.emplace(folder); },
       [&](const fs::path&) { readOnly.reset(); }, GOLD},
  };
  for (const auto& [what, spoil, mend, gold] : cases) {
    BeginCase(what);
    const test::TempFolder folder;
    if (gold != 0) fs::copy(quit.Path(), folder.Path());
    spoil(folder.Path());
    {
      const test::LogCapture log;
      RandomPlayer player({{.dataFolder = folder.Path()}});
      EXPECT_EQ(CharModel::inst().gold(), gold);
      // Nothing was damaged, so only the notice about saving may appear. It is confirmed here, and
      // the play that follows must not bring it up again.
      ExpectNotices(player, std::nullopt, true);
      PlayOn(player);
      EXPECT_FALSE(WindowManager::IsOpened(WindowId::CONFIRM));
      EXPECT_LE(log.problems.size(), 2u) << testing::PrintToString(log.problems);
      // The obstacle goes while the game is running. Playing another game then gives it something
      // to save, and that save must succeed without a restart.
      mend(folder.Path());
      PlayOn(player, GameName::COLOR_FILL);
      EXPECT_FALSE(host::Prefs::inst().IsFailing());
    }
    RandomPlayer later({{.dataFolder = folder.Path()}});
    EXPECT_GE(CharModel::inst().gold(), gold);
    // This stage was won while nothing could be saved, so the values kept in memory must have been
    // written later together with the new ones.
    EXPECT_GE(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::EASY), 1);
    EXPECT_GE(LobbyModel::inst().GetPassStageNum(GameName::COLOR_FILL, GameMode::EASY), 1);
    ExpectNotices(later, std::nullopt, false);
  }
}

TEST_F(BadSaves, AFullDiskAtTheVeryFirstStartStopsNoLaterSave) {
  const test::TempFolder parent;
  // The limits lie at nothing, inside the first 4096 bytes, exactly at their end, one byte past it
  // and one byte past twice that, so writing breaks off at different points while the store is
  // being made.
  std::vector<rlim_t> rooms{0, 100, 4096, 4097, 8193};
  for (int extra = 0; extra < ShortOrLong(0, 30); ++extra) rooms.push_back(random.Range(0, 40000));
  // Goes one past the end on purpose: the extra round has no limit to read and refuses the folder
  // instead.
  for (std::size_t n = 0; n <= rooms.size(); ++n) {
    // Last, the folder itself can't be made.
    const bool isFolderRefused = n == rooms.size();
    BeginCase(isFolderRefused ? std::string("no folder") : Format("room for {} bytes", rooms[n]));
    // The folder isn't made here, since creating it is part of the first start.
    const fs::path folder = parent.Path() / Format("data{}", n);
    {
      std::optional<FullDisk> fullDisk;
      std::optional<ReadOnly> readOnly;
      if (isFolderRefused) {
        readOnly.emplace(parent.Path());
      } else {
        fullDisk.emplace(rooms[n]);
      }
      RandomPlayer player({{.dataFolder = folder}});
      PlayOn(player);
      // Both guards are lifted in the middle of the session, and whatever half-made files the
      // failed start left must not keep the next save from working.
      fullDisk.reset();
      readOnly.reset();
      PlayOn(player, GameName::COLOR_FILL);
      EXPECT_FALSE(host::Prefs::inst().IsFailing());
    }
    RandomPlayer later({{.dataFolder = folder}});
    EXPECT_GE(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::EASY), 1);
    EXPECT_GE(LobbyModel::inst().GetPassStageNum(GameName::COLOR_FILL, GameMode::EASY), 1);
  }
}

TEST_F(BadSaves, ADamagedSaveOnADiskThatCannotBeWrittenIsPlayedFrom) {
  const std::string damaged = test::WithoutIndex(*ReadFile(quit.Path() / "prefs.db"));
  ASSERT_TRUE(WriteFile(quit.Path() / "prefs.db", damaged));
  // Counted from the same bytes that the game will read, for the number in its notice.
  const int kept = static_cast<int>(host::SalvagePrefs(damaged, "").values.size());
  {
    std::optional<ReadOnly> readOnly(std::in_place, quit.Path());
    BeginCase("damaged, and read-only");
    RandomPlayer player({{.dataFolder = quit.Path()}});
    EXPECT_EQ(CharModel::inst().gold(), GOLD);
    EXPECT_GE(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::EASY), 1);
    // Both notices share one window, as the save is damaged and nothing can be written either.
    ExpectNotices(player, kept, true);
    // The copy can't be made yet, so the damaged file must stay where it is and the game plays
    // from the salvaged values.
    EXPECT_FALSE(fs::exists(quit.Path() / "prefs.db.damaged-1"));
    readOnly.reset();
    PlayOn(player, GameName::COLOR_FILL);
    EXPECT_FALSE(host::Prefs::inst().IsFailing());
  }
  // Once writing works, the untouched original is set aside before the new store takes its place.
  EXPECT_EQ(ReadFile(quit.Path() / "prefs.db.damaged-1"), damaged);
  RandomPlayer later({{.dataFolder = quit.Path()}});
  EXPECT_EQ(CharModel::inst().gold(), GOLD);
  EXPECT_GE(LobbyModel::inst().GetPassStageNum(GameName::COLOR_FILL, GameMode::EASY), 1);
  // The replaced store is sound and can be written, so the next start has nothing to tell.
  ExpectNotices(later, std::nullopt, false);
}

}  // namespace
}  // namespace cabinet::endurance
