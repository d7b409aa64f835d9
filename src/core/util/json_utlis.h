#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/util/serialization.h"
#include "platform/base/strings.h"

/// Maps as JSON objects. The values are of the kinds that `Serialization` takes.
namespace cabinet::JsonUtlis {

/// Keys may be text or 32-bit integers; with another `K` every member is skipped with a warning.
/// Bad data is logged, and gives the entries read before it.
template <class K, class V>
OrderedMap<K, V> JsonToDic(std::string_view json) {
  OrderedMap<K, V> dic;
  try {
    const Json object = Json::Parse(json);
    for (const auto& [name, value] : object.Members()) {
      if constexpr (std::same_as<K, std::string>) {
        dic.Set(name, detail::FromStoredForm<V>(value));
      } else if constexpr (std::same_as<K, std::int32_t> || std::same_as<K, std::uint32_t>) {
        const auto key = ParseNumber<K>(name);
        Require(key.has_value(), "\"{}\" is not a number", name);
        dic.Set(*key, detail::FromStoredForm<V>(value));
      } else {
        Log::Warning("@JsonUtlis JsonToDic un handle type = {}!", typeid(K).name());
      }
    }
  } catch (const DataError& error) {
    Log::Error("@JsonUtlis parse json error !@{}", error.what());
  }
  return dic;
}

/// A failure is logged, and gives the empty text.
template <class K, class V>
std::string DicToJson(const OrderedMap<K, V>& dic) {
  try {
    Json object = Json::Object();
    for (const auto& [key, value] : dic) object.Set(Format("{}", key), detail::ToStoredForm(value));
    return object.Dump();
  } catch (const std::exception& error) {
    Log::Error("@JsonUtlis DicToJson error !@{}", error.what());
    return {};
  }
}

}  // namespace cabinet::JsonUtlis
