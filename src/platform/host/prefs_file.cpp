#include "platform/host/prefs_file.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>
#include <utility>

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
  try {
    // SQLite would take this for a new file, and delete the log beside it.
    if (fs::exists(_path) && fs::file_size(_path) <= 1) throw DamagedFile("it is empty");
    return OpenAndRead();
  } catch (const DamagedFile& error) {
    Log::Error("@Prefs can't read {}: {}", _path.string(), error.what());
    SetAside();
    return OpenAndRead();
  }
}

void PrefsFile::Connect(const std::string& options) {
  std::string path = fs::absolute(_path);
  for (const char* special : {"%", "?", "#"}) {
    path = ReplaceAll(path, special, fmt::format("%{:X}", +*special));
  }
  _database.reset();
  sqlite3* database = nullptr;
  const int opened =
      sqlite3_open_v2(fmt::format("file://{}?{}", path, options).c_str(), &database,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  _database.reset(database);
  Check(database, opened);
}

PrefTable PrefsFile::OpenAndRead() {
  Connect("mode=rwc");
  sqlite3* database = _database.get();
  // Start-up can wait for someone who is looking into the file; a frame cannot.
  sqlite3_busy_timeout(database, _isLoaded ? 0 : 2000);
  Statement(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Step();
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
        Statement(database, "REPLACE INTO prefs(key, value) VALUES(?, ?)")
            .Bind(key)
            .Bind(found->second)
            .Step();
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
