#pragma once

#include <string_view>

#include "platform/base/json.h"
#include "platform/host/prefs.h"

namespace cabinet {

/// `ReadJson` for a preference. Gives nothing when the key is absent, or when its text cannot be
/// read, which is logged and set aside.
template <class Read>
auto ReadStoredJson(std::string_view key, Read read) -> decltype(ReadJson("", "", read)) {
  auto& prefs = host::Prefs::inst();
  if (!prefs.HasKey(key)) return std::nullopt;
  auto value = ReadJson(prefs.GetString(key), Format("@Prefs can't read \"{}\"", key), read);
  if (!value) prefs.SetAside(key);
  return value;
}

}  // namespace cabinet
