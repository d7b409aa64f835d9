#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/singleton.h"

namespace cabinet::host {

class PrefsFile;

using PrefValue = std::variant<int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

/// The preference store: every setting and all progress. A key holds one value. Reading it as
/// another type gives the fallback, after a warning, and writing another type sets it aside. The
/// store lives in memory only until it is opened on a folder.
class Prefs : public Singleton<Prefs> {
 public:
  /// Once a damaged file was set aside, the count of its values that the new one was given.
  static constexpr char SET_ASIDE_KEY[] = "SaveSetAside";

  Prefs();
  /// Commits.
  ~Prefs();

  /// Reads the folder's `prefs.db`, made when missing; changes not yet committed stay on top of it.
  /// A damaged file is set aside under another name, and its values that can still be read begin
  /// the new one, with `SET_ASIDE_KEY`. A full or read-only disk is logged, and the
  /// store goes on with what it could read. Throws a `DataError` when the path can be no folder, or
  /// another copy of the app has it open.
  void Open(const std::filesystem::path& folder);

  int GetInt(std::string_view key, int fallback = 0) const;
  /// For a number that is added to. One below zero or beyond all counting gives a warning, and 0.
  int GetCount(std::string_view key) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  const PrefValue* Find(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  const PrefTable& Values() const { return _values; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  /// Copies a value that cannot be used to "KEY.unreadable" (then "KEY.unreadable2" and so on),
  /// where it outlasts the next save. One that is kept already is not kept again.
  void SetAside(std::string_view key);

  /// Stores the changes since the last commit, all or none; the frame loop calls it. After a
  /// failure, which is logged once, they are kept for the next commit.
  bool Commit();
  /// Whether changes can't be saved now: the file could not be opened for writing, or the last
  /// commit failed. They are kept, and tried again at each commit.
  bool IsFailing() const;

 private:
  template <class T>
  const T* FindAs(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);

  PrefTable _values;
  std::set<std::string> _changed;
  mutable std::set<std::string> _warnedOf;
  std::unique_ptr<PrefsFile> _file;
  bool _isFailing = false;
};

}  // namespace cabinet::host
