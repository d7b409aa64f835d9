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
      stored.erase(key);
      stored.insert(_values.extract(key));
    }
    _values = std::move(stored);
    _file = std::move(file);
  } catch (const std::runtime_error& error) {
    throw DataError(fmt::format("can't save in {}: {}", folder.string(), error.what()));
  }
}

int Prefs::GetInt(std::string_view key, int fallback) const {
  const auto* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
  const auto* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

const PrefValue* Prefs::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

void Prefs::Set(std::string_view key, PrefValue value) {
  if (const PrefValue* held = Find(key); held && *held == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed.emplace(key);
}

void Prefs::DeleteKey(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
}

bool Prefs::Commit() {
  try {
    if (_file && !_changed.empty()) _file->Store(_changed, _values);
  } catch (const std::runtime_error& error) {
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
