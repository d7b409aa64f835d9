#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"

namespace cabinet {

template <class T>
concept PrefsValue = std::same_as<T, std::string> || std::same_as<T, int> ||
    std::same_as<T, std::uint32_t> || std::same_as<T, float> || std::same_as<T, bool>;

/// The content of a `PrefsManager` file. Each type of value is a name space of its own.
struct PrefsModel {
  OrderedMap<std::string, std::string> StringData;
  OrderedMap<std::string, int> IntData;
  OrderedMap<std::string, std::uint32_t> UintData;
  OrderedMap<std::string, float> FloatData;
  OrderedMap<std::string, bool> BoolData;

  /// Throws a `DataError` when the text is not a save file.
  static PrefsModel FromJson(std::string_view text);
  std::string ToJson() const;

  /// Whether any type has the key.
  bool HasKey(std::string_view key) const;
  template <PrefsValue T>
  bool HasKeyFromObject(std::string_view key) const {
    return Items<T>(*this).Contains(key);
  }

  template <PrefsValue T>
  T GetValueFromKey(std::string_view key, T defaultValue) const {
    const T* value = Items<T>(*this).Find(key);
    return value ? *value : defaultValue;
  }

  /// A key that is there keeps its place; a new one goes last.
  template <PrefsValue T>
  void UpdateOrAddData(std::string_view key, T value) {
    Items<T>(*this).Set(std::string(key), std::move(value));
  }

  /// Removes the key from every type.
  void DeleteKey(std::string_view key);
  template <PrefsValue T>
  void Delete(std::string_view key) {
    Items<T>(*this).Remove(std::string(key));
  }

 private:
  template <class T>
  static auto& Items(auto& self) {
    if constexpr (std::same_as<T, std::string>) return self.StringData;
    if constexpr (std::same_as<T, int>) return self.IntData;
    if constexpr (std::same_as<T, std::uint32_t>) return self.UintData;
    if constexpr (std::same_as<T, float>) return self.FloatData;
    if constexpr (std::same_as<T, bool>) return self.BoolData;
  }
};

}  // namespace cabinet
