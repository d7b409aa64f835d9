#pragma once

#include <cstdio>
#include <optional>

#include "platform/host/prefs.h"

struct sqlite3;

namespace cabinet::host {

/// The SQLite file behind `Prefs`. Every failure is a `std::runtime_error`.
class PrefsFile {
 public:
  /// Called before each step of setting a damaged file aside, numbered from 0, so that a test can
  /// end the process there. A start finishes what such an end left undone.
  static inline void (*beforeSettingAsideStep)(int step) = nullptr;

  /// Locks the folder against other copies of the app for as long as it lives. A folder that a
  /// full or read-only disk will not make is no failure yet: the first write makes it.
  explicit PrefsFile(const std::filesystem::path& folder);

  /// Opens the file and reads it whole. A damaged one is set aside, and begun anew with all that
  /// can still be read of it, and `Prefs::SET_ASIDE_KEY`; an empty one is new. What goes wrong is
  /// logged, not thrown: a file that cannot be written is still read, a damaged one that cannot
  /// be set aside gives what can be read of it, and one that can be neither read nor set aside is
  /// never written.
  PrefTable Load();
  /// In one transaction. A key that `values` lacks is deleted. When the file could not be opened
  /// for writing until now, it tries again first, as `Load` would.
  void Store(const std::set<std::string>& keys, const PrefTable& values);
  /// Whether the file is open for writing.
  bool IsOpen() const { return _isOpen; }

 private:
  void Lock();
  /// Throws for damage that SQLite would pass over, and for something else in the file's place.
  void CheckBesideSqlite() const;
  PrefTable LoadOrBeginAnew();
  /// What can be read of the damaged file, with `Prefs::SET_ASIDE_KEY`.
  PrefTable Salvaged(std::string_view why);
  PrefTable OpenAndRead();
  PrefTable ReadWithoutWriting();
  void Connect(const std::string& options);
  void SetAsideAndBeginAnew(const PrefTable& values);
  void FinishSettingAside();
  void FinishSettingAside(int number);
  void Close();

  std::filesystem::path _folder, _path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lock;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
  /// All that the file holds was read, or it holds nothing, so that writing the changes to it
  /// loses nothing.
  bool _mayWrite = false;
  /// For writing.
  bool _isOpen = false;
  /// The damage has been logged, so that trying again does not log it every time.
  bool _isDamageLogged = false;
  /// What could be read of a damaged file that could not be set aside.
  std::optional<PrefTable> _salvaged;
};

}  // namespace cabinet::host
