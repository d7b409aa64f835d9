#pragma once

#include <cstdio>

#include "platform/host/prefs.h"

struct sqlite3;

namespace cabinet::host {

/// The SQLite file behind `Prefs`. Every failure is a `std::runtime_error`.
class PrefsFile {
 public:
  /// Locks the folder against other copies of the app for as long as it lives. A folder that a
  /// full or read-only disk will not make is no failure yet.
  explicit PrefsFile(const std::filesystem::path& folder);

  /// Opens the file and reads it whole. A damaged one is set aside, and begun anew with all that
  /// can still be read of it, and `Prefs::SET_ASIDE_KEY`; an empty one is new. What goes wrong is
  /// logged, not thrown: a file that cannot be written is still read, and one that can be neither
  /// read nor set aside is never written.
  PrefTable Load();
  /// In one transaction. A key that `values` lacks is deleted.
  void Store(const std::set<std::string>& keys, const PrefTable& values);

 private:
  PrefTable LoadOrBeginAnew();
  PrefTable OpenAndRead();
  PrefTable ReadWithoutWriting();
  void Connect(const std::string& options);
  void SetAside();

  std::filesystem::path _path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lock;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
  bool _isLoaded = false;
  /// For writing.
  bool _isOpen = false;
};

}  // namespace cabinet::host
