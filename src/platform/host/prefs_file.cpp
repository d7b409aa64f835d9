#include "platform/host/prefs_file.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/host/prefs_salvage.h"
#include "platform/host/store_format.h"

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

  /// Whether there is a row to read.
  bool Step() { return Check(_database, sqlite3_step(_statement)) == SQLITE_ROW; }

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

/// Whether the write-ahead log holds commits that SQLite would pass over without a word: a frame
/// of the log's generation that fails its checksum, and a commit of that generation after it. A
/// kill leaves at most a torn tail, with no commit beyond it.
bool HidesCommits(std::string_view log) {
  using namespace store;
  // Without a whole frame there is no commit; a disk that filled up may have cut the header.
  if (log.size() < LOG_HEADER + FRAME_HEADER + SMALLEST_PAGE) return false;
  const std::uint32_t magic = Word(log, 0), pageSize = Word(log, 8);
  const bool isBigEndian = (magic & 1) != 0;
  LogSum sum = LogSum().Over(log.substr(0, 24), isBigEndian);
  if ((magic & ~1u) != LOG_MAGIC || !IsPageSize(pageSize) || !sum.Matches(log, 24)) return true;
  const std::string_view salt = log.substr(16, 8);
  bool isBroken = false;
  for (std::size_t at = LOG_HEADER; at + FRAME_HEADER + pageSize <= log.size();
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

void BeforeStep(int step) {
  if (PrefsFile::beforeSettingAsideStep) PrefsFile::beforeSettingAsideStep(step);
}

/// Whether anything, even a broken link, stands at `path`.
bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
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
    BeforeStep(1);
    Statement(database.get(), "COMMIT").Step();
  } catch (const std::runtime_error&) {
    remove();
    throw;
  }
}

/// What can be read of the file, and of its log when that is a file too. A pipe could keep a
/// reader waiting for ever.
PrefsSalvage Salvage(const fs::path& path) {
  const auto read = [](const std::string& name) {
    std::error_code ignored;
    return fs::is_regular_file(name, ignored) ? ReadFile(name).value_or("") : std::string();
  };
  return SalvagePrefs(read(path.string()), read(path.string() + "-wal"));
}

// Setting a damaged file aside takes several renames. The salvaged file, once whole, is named for
// the number that the damaged one will take, and that name is the mark that the renames are under
// way: whatever start finds it finishes them, in the same order.
constexpr const char* PARTS[] = {"-journal", "-shm", "-wal", ""};

std::string Numbered(const fs::path& path, std::string_view what, int number) {
  return fmt::format("{}.{}-{}", path.string(), what, number);
}

}  // namespace

// The path is made absolute, since SQLite takes one that begins with "file:" for an address.
PrefsFile::PrefsFile(const fs::path& folder)
    : _folder(fs::absolute(folder)),
      _path(_folder / "prefs.db"),
      _lock(nullptr, std::fclose),
      _database(nullptr, sqlite3_close) {
  Lock();
}

void PrefsFile::Lock() {
  std::error_code error;
  fs::create_directories(_folder, error);
  if (IsRefusalOfDisk(error)) return;
  if (error) throw std::system_error(error);
  // "e": a browser that the app starts must not inherit the lock.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock(std::fopen(_folder.c_str(), "re"),
                                                       std::fclose);
  if (!lock) throw std::system_error(errno, std::generic_category());
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another copy of the app is running on it");
  }
  _lock = std::move(lock);
}

PrefTable PrefsFile::Load() {
  PrefTable values;
  try {
    values = LoadOrBeginAnew();
  } catch (const std::runtime_error& error) {
    Log::Error("@Prefs can't save in {}: {}", _path.string(), error.what());
    try {
      values =
          _salvaged ? std::move(*std::exchange(_salvaged, std::nullopt)) : ReadWithoutWriting();
    } catch (const DamagedFile& readError) {
      Close();
      values = Salvaged(readError.what());
    } catch (const std::runtime_error& readError) {
      Log::Error("@Prefs can't read it either: {}", readError.what());
      return {};
    }
  }
  _mayWrite = true;
  return values;
}

void PrefsFile::CheckBesideSqlite() const {
  if (std::error_code error; fs::exists(_path, error) && !fs::is_regular_file(_path, error)) {
    throw std::runtime_error("it is no file");
  }
  if (const auto log = ReadFile(_path.string() + "-wal"); log && HidesCommits(*log)) {
    throw DamagedFile("its log is damaged");
  }
  if (fs::exists(_path) && fs::file_size(_path) == 1) throw DamagedFile("it is cut short");
  // An empty file is all that a first start which ended early leaves, whether killed or refused
  // by a full disk. SQLite takes it for a new store, but would delete a log beside it.
  if (fs::exists(_path) && fs::is_empty(_path) && fs::exists(_path.string() + "-wal") &&
      !fs::is_empty(_path.string() + "-wal")) {
    throw DamagedFile("it is empty, but its log is not");
  }
}

PrefTable PrefsFile::LoadOrBeginAnew() {
  FinishSettingAside();
  try {
    CheckBesideSqlite();
    return OpenAndRead();
  } catch (const DamagedFile& error) {
    // Closing would otherwise fold the log into the damaged file and delete it.
    Close();
    _salvaged = Salvaged(error.what());
    SetAsideAndBeginAnew(*_salvaged);
    _salvaged.reset();
    return OpenAndRead();
  }
}

PrefTable PrefsFile::Salvaged(std::string_view why) {
  PrefsSalvage salvage = Salvage(_path);
  const int kept = static_cast<int>(salvage.values.size());
  if (!std::exchange(_isDamageLogged, true)) {
    Log::Error("@Prefs can't read {}: {}", _path.string(), why);
    Log::Warning("@Prefs kept {} of its values, and lost {}", kept,
                 !salvage.isLostCountShort ? fmt::format("{}", salvage.lost)
                 : salvage.lost > 0        ? fmt::format("at least {}", salvage.lost)
                                           : std::string("an unknown number"));
  }
  salvage.values.insert_or_assign(std::string(Prefs::SET_ASIDE_KEY), kept);
  return std::move(salvage.values);
}

void PrefsFile::SetAsideAndBeginAnew(const PrefTable& values) {
  const std::string salvaging = _path.string() + ".salvaging";
  BeforeStep(0);
  WriteNew(salvaging, values);
  int number = 1;
  while (Exists(Numbered(_path, "salvaged", number)) ||
         std::ranges::any_of(PARTS, [&](const char* part) {
           return Exists(Numbered(_path, "damaged", number) + part);
         })) {
    ++number;
  }
  BeforeStep(2);
  fs::rename(salvaging, Numbered(_path, "salvaged", number));
  FinishSettingAside(number);
}

void PrefsFile::FinishSettingAside(int number) {
  const std::string aside = Numbered(_path, "damaged", number);
  int step = 3;
  for (const char* part : PARTS) {
    BeforeStep(step++);
    if (Exists(_path.string() + part)) fs::rename(_path.string() + part, aside + part);
  }
  BeforeStep(step++);
  fs::rename(Numbered(_path, "salvaged", number), _path);
  BeforeStep(step);
  Log::Warning("@Prefs kept the damaged file as {}", aside);
}

void PrefsFile::FinishSettingAside() {
  std::error_code ignored;
  // Stopped before the salvaged file was whole: the damaged one is still in its place.
  for (const char* suffix : {"", "-journal"}) {
    fs::remove(_path.string() + ".salvaging" + suffix, ignored);
  }
  std::vector<int> numbers;
  const std::string prefix = _path.filename().string() + ".salvaged-";
  for (const auto& entry : fs::directory_iterator(_folder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const auto number = ParseNumber<int>(std::string_view(name).substr(prefix.size()));
    if (number && *number > 0) numbers.push_back(*number);
  }
  std::ranges::sort(numbers);
  for (const int number : numbers) {
    Log::Warning("@Prefs finishes setting the damaged file aside");
    FinishSettingAside(number);
  }
  // Earlier builds named the salvaged file without a number, and set the file itself aside first.
  const std::string unnumbered = _path.string() + ".salvaged";
  if (!Exists(unnumbered)) return;
  if (Exists(_path)) {
    fs::remove(unnumbered, ignored);
    return;
  }
  int newest = 0;
  while (Exists(Numbered(_path, "damaged", newest + 1))) ++newest;
  for (const char* part : PARTS) {
    const std::string aside = Numbered(_path, "damaged", newest) + part;
    if (newest > 0 && *part && Exists(_path.string() + part) && !Exists(aside)) {
      fs::rename(_path.string() + part, aside);
    }
  }
  fs::rename(unnumbered, _path);
}

void PrefsFile::Connect(const std::string& options) {
  _database.reset();
  _database = OpenDatabase(_path, options);
}

void PrefsFile::Close() {
  if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  _database.reset();
  _isOpen = false;
}

PrefTable PrefsFile::OpenAndRead() {
  Connect("mode=rwc");
  sqlite3* database = _database.get();
  // Start-up can wait for someone who is looking into the file; a frame cannot.
  sqlite3_busy_timeout(database, _mayWrite ? 0 : 2000);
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
  // Nothing of the store's is there to read, or what is there is no file of it.
  if (std::error_code error; !fs::is_regular_file(_path, error) || fs::is_empty(_path, error)) {
    return {};
  }
  CheckBesideSqlite();
  // Even a reader usually makes a log and an index of it. In these two ways it needs neither.
  Connect(fs::exists(_path.string() + "-wal") ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
  Statement(_database.get(), "PRAGMA locking_mode = EXCLUSIVE").Step();
  return ReadAll(_database.get());
}

void PrefsFile::Store(const std::set<std::string>& keys, const PrefTable& values) {
  if (!_mayWrite) throw std::runtime_error("the save could not be read, so it is not written");
  if (!_lock) Lock();
  if (!_lock) throw std::runtime_error("its folder can't be made");
  if (!_isOpen) std::ignore = LoadOrBeginAnew();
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
