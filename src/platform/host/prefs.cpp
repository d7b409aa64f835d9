/*
 * Holds preferences in memory and saves those that changed. `Set` and `DeleteKey` alter `_values`
 * and note the key in `_changed`; `Commit` hands both to the file and forgets the keys once they
 * are stored. `Open` lays the keys still noted over what the file holds.
 */
#include "platform/host/prefs.h"

#include "platform/base/data_error.h"
#include "platform/base/log.h"
#include "platform/host/prefs_file.h"

namespace cabinet::host {

Prefs::Prefs() = default;

Prefs::~Prefs() { Commit(); }

void Prefs::Open(const std::filesystem::path& folder) {
  try {
    auto file = std::make_unique<PrefsFile>(folder);
    PrefTable stored = file->Load();
    for (const std::string& key : _changed) {
      // A changed key with no value was deleted: `extract` then yields nothing to insert, and the
      // stored value stays erased.
      stored.erase(key);
      stored.insert(_values.extract(key));
    }
    // Reached only once loading has succeeded, so a folder that fails leaves the values as they
    // were.
    _values = std::move(stored);
    _file = std::move(file);
  } catch (const std::runtime_error& error) {
    throw DataError(fmt::format("can't save in {}: {}", folder.string(), error.what()));
  }
}

template <class T>
const T* Prefs::FindAs(std::string_view key) const {
  // A missing key and a value of another type both give null, but only the second is warned of,
  // once for each key.
  const PrefValue* held = Find(key);
  const T* value = std::get_if<T>(held);
  if (held && !value && _warnedOf.emplace(key).second) {
    Log::Warning("@Prefs \"{}\" holds a value of the wrong type", key);
  }
  return value;
}

int Prefs::GetInt(std::string_view key, int fallback) const {
  const auto* value = FindAs<int>(key);
  return value ? *value : fallback;
}

int Prefs::GetCount(std::string_view key) const {
  constexpr int MOST = 1'000'000'000;
  const int count = GetInt(key);
  // A count outside 0 to 1,000,000,000 reads as 0, while the stored value stays: -5 gives 0.
  if (count >= 0 && count <= MOST) return count;
  if (_warnedOf.emplace(key).second) Log::Warning("@Prefs \"{}\" can't be {}", key, count);
  return 0;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
  const auto* value = FindAs<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = FindAs<std::string>(key);
  return value ? *value : std::string(fallback);
}

const PrefValue* Prefs::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

void Prefs::Set(std::string_view key, PrefValue value) {
  const PrefValue* held = Find(key);
  // An equal value isn't marked as changed, so it causes no write.
  if (held && *held == value) return;
  // Must come before the new value replaces the old one, which is copied from the table.
  if (held && held->index() != value.index()) SetAside(key);
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed.emplace(key);
}

void Prefs::DeleteKey(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
}

void Prefs::SetAside(std::string_view key) {
  const PrefValue* value = Find(key);
  if (!value) return;
  std::string sideKey = fmt::format("{}.unreadable", key);
  // Stops at a name that is free or already holds this value, so repeats add no copies. For
  // "score" it tries "score.unreadable", then "score.unreadable2".
  for (int copy = 2; HasKey(sideKey) && *Find(sideKey) != *value; ++copy) {
    sideKey = fmt::format("{}.unreadable{}", key, copy);
  }
  Set(sideKey, *value);
}

bool Prefs::IsFailing() const { return _isFailing || (_file && !_file->IsOpen()); }

bool Prefs::Commit() {
  try {
    if (_file && !_changed.empty()) _file->Store(_changed, _values);
  } catch (const std::runtime_error& error) {
    // Only the first failure in a row is logged. `_changed` is kept, so the next call tries the
    // same keys again.
    if (!std::exchange(_isFailing, true)) {
      Log::Error("@Prefs can't save, and will keep trying: {}", error.what());
    }
    return false;
  }
  _changed.clear();
  _isFailing = false;
  return true;
}

}  // namespace cabinet::host
