#include "platform/host/prefs_file.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace cabinet::host {
namespace {

namespace fs = std::filesystem;

/// The file is at fault, as opposed to the disk or another reader.
struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedFile(sqlite3_errmsg(database));
  }
  throw std::runtime_error(sqlite3_errmsg(database));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : _database(database) {
    Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  Statement& Bind(const PrefValue& value) {
    Check(_database, std::visit([this](const auto& held) { return BindNext(held); }, value));
    return *this;
  }
  Statement& BindRow(sqlite3_int64 row) {
    Check(_database, BindNext(row));
    return *this;
  }

  /// Whether there is a row to read.
  bool Step() { return Check(_database, sqlite3_step(_statement)) == SQLITE_ROW; }

  sqlite3_int64 Whole(int column) const { return sqlite3_column_int64(_statement, column); }

  std::string Text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, column)) : std::string();
  }

  /// What is no number of ours comes as text, so that it can be set aside like any other misfit.
  PrefValue Value(int column) const {
    const int type = sqlite3_column_type(_statement, column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(_statement, column));
    if (type == SQLITE_INTEGER) {
      const sqlite3_int64 whole = sqlite3_column_int64(_statement, column);
      if (std::in_range<int>(whole)) return static_cast<int>(whole);
    }
    return Text(column);
  }

 private:
  int BindNext(int value) { return sqlite3_bind_int(_statement, ++_bound, value); }
  int BindNext(sqlite3_int64 value) { return sqlite3_bind_int64(_statement, ++_bound, value); }
  int BindNext(float value) { return sqlite3_bind_double(_statement, ++_bound, value); }
  int BindNext(const std::string& text) {
    return sqlite3_bind_text64(_statement, ++_bound, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
  }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
  int _bound = 0;
};

bool IsRefusalOfDisk(std::error_code error) {
  const int code = error.value();
  return code == EACCES || code == EROFS || code == ENOSPC || code == EDQUOT;
}

PrefTable ReadAll(sqlite3* database) {
  // A damaged page may otherwise pass for an empty one, or show only when it is written to.
  if (Statement check(database, "PRAGMA integrity_check(1)");
      check.Step() && check.Text(0) != "ok") {
    throw DamagedFile(ReplaceAll(check.Text(0), "\n", " "));
  }
  PrefTable values;
  for (Statement row(database, "SELECT key, value FROM prefs"); row.Step();) {
    values.emplace(row.Text(0), row.Value(1));
  }
  return values;
}

std::uint32_t Word(std::string_view bytes, std::size_t at, bool isBigEndian = true) {
  std::uint32_t word = 0;
  for (int n = 0; n < 4; ++n) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + (isBigEndian ? n : 3 - n)]);
    word = word << 8 | byte;
  }
  return word;
}

/// The running checksum of a write-ahead log, over whole pairs of words.
struct LogSum {
  std::uint32_t first = 0, second = 0;

  LogSum Over(std::string_view bytes, bool isBigEndian) const {
    LogSum sum = *this;
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      sum.first += Word(bytes, at, isBigEndian) + sum.second;
      sum.second += Word(bytes, at + 4, isBigEndian) + sum.first;
    }
    return sum;
  }
  bool Matches(std::string_view bytes, std::size_t at) const {
    return first == Word(bytes, at) && second == Word(bytes, at + 4);
  }
};

/// Whether the write-ahead log holds commits that SQLite would pass over without a word: a frame
/// of the log's generation that fails its checksum, and a commit of that generation after it. A
/// kill leaves at most a torn tail, with no commit beyond it.
bool HidesCommits(std::string_view log) {
  constexpr std::size_t HEADER = 32, FRAME_HEADER = 24, SMALLEST_PAGE = 512;
  // Without a whole frame there is no commit; a disk that filled up may have cut the header.
  if (log.size() < HEADER + FRAME_HEADER + SMALLEST_PAGE) return false;
  const std::uint32_t magic = Word(log, 0), pageSize = Word(log, 8);
  const bool isBigEndian = (magic & 1) != 0;
  LogSum sum = LogSum().Over(log.substr(0, 24), isBigEndian);
  if ((magic & ~1u) != 0x377f0682 || pageSize < SMALLEST_PAGE || pageSize > 65536 ||
      (pageSize & (pageSize - 1)) != 0 || !sum.Matches(log, 24)) {
    return true;
  }
  const std::string_view salt = log.substr(16, 8);
  bool isBroken = false;
  for (std::size_t at = HEADER; at + FRAME_HEADER + pageSize <= log.size();
       at += FRAME_HEADER + pageSize) {
    if (log.substr(at + 8, 8) != salt) continue;
    if (isBroken && Word(log, at + 4) != 0) return true;
    if (isBroken) continue;
    sum = sum.Over(log.substr(at, 8), isBigEndian)
              .Over(log.substr(at + FRAME_HEADER, pageSize), isBigEndian);
    isBroken = Word(log, at) == 0 || !sum.Matches(log, at + 16);
  }
  return false;
}

/// What could be read of a damaged file.
struct Salvage {
  PrefTable values;
  /// Keys that the key index has and the table does not.
  int lost = 0;
  /// The key index could not be read to its end, so more may be lost.
  bool isLostCountShort = false;
};

/// The rows after `after`, up to the first that cannot be read. Gives whether the table ended.
bool ReadRowsAfter(sqlite3* database, sqlite3_int64& after, PrefTable& values) {
  try {
    Statement rows(
        database, "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid > ? ORDER BY rowid");
    rows.BindRow(after);
    // A key that the damage doubled is newest in its latest row, as each change makes a new one.
    while (rows.Step()) {
      values.insert_or_assign(rows.Text(1), rows.Value(2));
      after = rows.Whole(0);
    }
    return true;
  } catch (const DamagedFile&) {
    return false;
  }
}

/// The least row number at or beyond `after` from which the table reads on, when there is one.
/// The bad pages hold the rows in between, so the search halves the gap after doubling it.
std::optional<sqlite3_int64> SkipBadPages(sqlite3* database, sqlite3_int64 after) {
  // The whole row is read, so that the table reads on past it.
  const auto readsOnFrom = [database](sqlite3_int64 row) {
    try {
      Statement next(database,
                     "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid > ? ORDER BY "
                     "rowid LIMIT 1");
      if (next.BindRow(row).Step()) std::ignore = std::pair(next.Text(1), next.Value(2));
      return true;
    } catch (const DamagedFile&) {
      return false;
    }
  };
  // Row numbers may be negative, and gaps between them wider than a signed number holds.
  constexpr sqlite3_int64 LAST = std::numeric_limits<sqlite3_int64>::max();
  const auto gap = [](sqlite3_int64 from, sqlite3_int64 to) {
    return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
  };
  const auto beyond = [](sqlite3_int64 from, std::uint64_t step) {
    return static_cast<sqlite3_int64>(static_cast<std::uint64_t>(from) + step);
  };
  const std::uint64_t span = gap(after, LAST);
  sqlite3_int64 bad = after, good = after;
  for (std::uint64_t step = 1; span > 0; step = step > span / 2 ? span : step * 2) {
    good = beyond(after, step);
    if (readsOnFrom(good)) break;
    if (good == LAST) return std::nullopt;
    bad = good;
  }
  if (good == after) return std::nullopt;
  while (gap(bad, good) > 1) {
    const sqlite3_int64 middle = beyond(bad, gap(bad, good) / 2);
    (readsOnFrom(middle) ? good : bad) = middle;
  }
  return good;
}

/// Reads the table past its damaged pages and without its key index, which may be the only part at
/// fault. Only the rows on bad pages are lost.
Salvage SalvageRows(sqlite3* database) {
  Salvage salvage;
  sqlite3_int64 after = std::numeric_limits<sqlite3_int64>::min();
  while (!ReadRowsAfter(database, after, salvage.values)) {
    const auto next = SkipBadPages(database, after);
    if (!next) break;
    after = *next;
  }
  try {
    for (Statement key(database, "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1");
         key.Step();) {
      if (!salvage.values.contains(key.Text(0))) ++salvage.lost;
    }
  } catch (const DamagedFile&) {
    salvage.isLostCountShort = true;
  }
  return salvage;
}

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Database OpenDatabase(const fs::path& file, std::string_view options) {
  std::string path = fs::absolute(file);
  for (const char* special : {"%", "?", "#"}) {
    path = ReplaceAll(path, special, fmt::format("%{:X}", +*special));
  }
  sqlite3* database = nullptr;
  const int opened =
      sqlite3_open_v2(fmt::format("file://{}?{}", path, options).c_str(), &database,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  Database owned(database, sqlite3_close);
  Check(database, opened);
  return owned;
}

void CreateTable(sqlite3* database) {
  Statement(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Step();
}

void Insert(sqlite3* database, const std::string& key, const PrefValue& value) {
  Statement(database, "REPLACE INTO prefs(key, value) VALUES(?, ?)").Bind(key).Bind(value).Step();
}

/// A whole new file, or none.
void WriteNew(const fs::path& file, const PrefTable& values) {
  const auto remove = [&file] {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal"}) fs::remove(file.string() + suffix, ignored);
  };
  remove();
  try {
    const Database database = OpenDatabase(file, "mode=rwc");
    CreateTable(database.get());
    Statement(database.get(), "BEGIN IMMEDIATE").Step();
    for (const auto& [key, value] : values) Insert(database.get(), key, value);
    Statement(database.get(), "COMMIT").Step();
  } catch (const std::runtime_error&) {
    remove();
    throw;
  }
}

}  // namespace

// The path is made absolute, since SQLite takes one that begins with "file:" for an address.
PrefsFile::PrefsFile(const fs::path& folder)
    : _path(fs::absolute(folder / "prefs.db")),
      _lock(nullptr, std::fclose),
      _database(nullptr, sqlite3_close) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (IsRefusalOfDisk(error)) return;
  if (error) throw std::system_error(error);
  // "e": a browser that the app starts must not inherit the lock.
  _lock.reset(std::fopen(folder.c_str(), "re"));
  if (!_lock) throw std::system_error(errno, std::generic_category());
  if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another copy of the app is running on it");
  }
}

PrefTable PrefsFile::Load() {
  PrefTable values;
  try {
    values = LoadOrBeginAnew();
  } catch (const std::runtime_error& error) {
    Log::Error("@Prefs can't save in {}: {}", _path.string(), error.what());
    try {
      values = ReadWithoutWriting();
    } catch (const std::runtime_error& readError) {
      Log::Error("@Prefs can't read it either: {}", readError.what());
      return {};
    }
  }
  _isLoaded = _lock != nullptr;
  return values;
}

PrefTable PrefsFile::LoadOrBeginAnew() {
  const std::string salvaged = _path.string() + ".salvaged";
  // The damaged file went aside, and the salvaged one had yet to take its place.
  if (!fs::exists(_path) && fs::exists(salvaged)) fs::rename(salvaged, _path);
  try {
    if (const auto log = ReadFile(_path.string() + "-wal"); log && HidesCommits(*log)) {
      throw DamagedFile("its log is damaged");
    }
    if (fs::exists(_path) && fs::file_size(_path) == 1) throw DamagedFile("it is cut short");
    // An empty file is all that a first start which ended early leaves, whether killed or
    // refused by a full disk. SQLite takes it for a new store, but would delete a log beside it.
    if (fs::exists(_path) && fs::is_empty(_path) && fs::exists(_path.string() + "-wal") &&
        !fs::is_empty(_path.string() + "-wal")) {
      throw DamagedFile("it is empty, but its log is not");
    }
    return OpenAndRead();
  } catch (const DamagedFile& error) {
    Log::Error("@Prefs can't read {}: {}", _path.string(), error.what());
    Salvage salvage;
    // SQLite would delete the log beside an empty file, and has nothing else to read.
    if (!fs::is_empty(_path)) {
      if (!_database) Connect("mode=rw");
      salvage = SalvageRows(_database.get());
    }
    const int kept = static_cast<int>(salvage.values.size());
    salvage.values.insert_or_assign(std::string(Prefs::SET_ASIDE_KEY), kept);
    WriteNew(salvaged, salvage.values);
    SetAside();
    fs::rename(salvaged, _path);
    Log::Warning("@Prefs kept {} of its values, and lost {}", kept,
                 !salvage.isLostCountShort ? fmt::format("{}", salvage.lost)
                 : salvage.lost > 0        ? fmt::format("at least {}", salvage.lost)
                                    : std::string("an unknown number, as its index is damaged"));
    return OpenAndRead();
  }
}

void PrefsFile::Connect(const std::string& options) {
  _database.reset();
  _database = OpenDatabase(_path, options);
}

PrefTable PrefsFile::OpenAndRead() {
  Connect("mode=rwc");
  sqlite3* database = _database.get();
  // Start-up can wait for someone who is looking into the file; a frame cannot.
  sqlite3_busy_timeout(database, _isLoaded ? 0 : 2000);
  CreateTable(database);
  PrefTable values = ReadAll(database);
  // With a write-ahead log a commit is safe against crashes without waiting for the disk.
  Statement(database, "PRAGMA journal_mode = WAL").Step();
  Statement(database, "PRAGMA synchronous = NORMAL").Step();
  sqlite3_busy_timeout(database, 0);
  _isOpen = true;
  return values;
}

PrefTable PrefsFile::ReadWithoutWriting() {
  if (!fs::exists(_path) || fs::is_empty(_path)) return {};
  // Even a reader usually makes a log and an index of it. In these two ways it needs neither.
  Connect(fs::exists(_path.string() + "-wal") ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
  Statement(_database.get(), "PRAGMA locking_mode = EXCLUSIVE").Step();
  return ReadAll(_database.get());
}

void PrefsFile::SetAside() {
  // Closing would otherwise fold the log into the damaged file and delete it.
  if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  _database.reset();
  std::string aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
    aside = fmt::format("{}.damaged-{}", _path.string(), n);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(_path.string() + suffix)) fs::rename(_path.string() + suffix, aside + suffix);
  }
  Log::Warning("@Prefs kept the damaged file as {}", aside);
}

void PrefsFile::Store(const std::set<std::string>& keys, const PrefTable& values) {
  if (!_isLoaded) throw std::runtime_error("the save was not loaded");
  if (!_isOpen) OpenAndRead();
  sqlite3* database = _database.get();
  Statement(database, "BEGIN IMMEDIATE").Step();
  try {
    for (const std::string& key : keys) {
      if (const auto found = values.find(key); found != values.end()) {
        Insert(database, key, found->second);
      } else {
        Statement(database, "DELETE FROM prefs WHERE key = ?").Bind(key).Step();
      }
    }
    Statement(database, "COMMIT").Step();
  } catch (const std::runtime_error&) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace cabinet::host
