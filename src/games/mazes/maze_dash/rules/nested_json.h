#pragma once

#include <string>

#include "platform/base/json.h"
#include "platform/base/ordered_map.h"
#include "platform/base/strings.h"

/// In the snake maze's files a collection is a string that holds JSON text, and so is each value of
/// a map. The readers throw a `DataError`.
namespace cabinet::maze_dash::nested {

inline Json Read(const Json& parent, std::string_view member) {
  return Json::Parse(parent.Get<std::string>(member));
}

template <class WriteItem>
Json WriteList(const auto& list, WriteItem writeItem) {
  Json array = Json::Array();
  for (const auto& item : list) array.Push(writeItem(item));
  return array;
}

/// An empty string is an empty map.
template <class Key, class ReadValue>
auto ReadMap(const Json& parent, std::string_view member, ReadValue readValue) {
  OrderedMap<Key, decltype(readValue(parent))> map;
  if (parent.Get<std::string>(member).empty()) return map;
  const Json object = Read(parent, member);
  for (const auto& [name, text] : object.Members()) {
    auto value = readValue(Json::Parse(text.template As<std::string>()));
    if constexpr (std::integral<Key>) {
      const auto key = ParseNumber<Key>(name);
      Require(key.has_value(), "\"{}\" has the key \"{}\"", member, name);
      map.Set(*key, std::move(value));
    } else {
      map.Set(name, std::move(value));
    }
  }
  return map;
}

template <class WriteValue>
std::string WriteMap(const auto& map, WriteValue writeValue) {
  if (map.empty()) return "";
  Json object = Json::Object();
  for (const auto& [key, value] : map) object.Set(fmt::format("{}", key), writeValue(value).Dump());
  return object.Dump();
}

}  // namespace cabinet::maze_dash::nested
