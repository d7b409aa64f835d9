#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/ordered_map.h"

namespace cabinet {
namespace detail {

template <class T>
Json ToStoredForm(const T& value) {
  if constexpr (requires { value.ToJson(); }) {
    return value.ToJson();
  } else {
    return Json(value);
  }
}

template <class T>
T FromStoredForm(const Json& json) {
  if constexpr (requires { T::FromJson(json); }) {
    return T::FromJson(json);
  } else {
    return json.As<T>();
  }
}

}  // namespace detail

/// The stored form of a map (two type arguments) or a list (one). An element is either what `Json`
/// knows, or has `Json ToJson() const` and `static T FromJson(const Json&)`. `FromJson` throws a
/// `DataError` on bad data: call it inside `ReadJson`.
template <class... Types>
class Serialization;

/// `{"keys": [...], "values": [...]}`
template <class Key, class Value>
class Serialization<Key, Value> {
 public:
  using Map = OrderedMap<Key, Value>;

  explicit Serialization(Map target = {}) : _target(std::move(target)) {}

  void SetTarget(Map target) { _target = std::move(target); }
  const Map& ToDictionary() const { return _target; }

  Json ToJson() const {
    Json keys = Json::Array(), values = Json::Array();
    for (const auto& [key, value] : _target) {
      keys.Push(detail::ToStoredForm(key));
      values.Push(detail::ToStoredForm(value));
    }
    return Json::Object({{"keys", std::move(keys)}, {"values", std::move(values)}});
  }

  /// Reads as many pairs as the shorter list has. A key that repeats keeps its last value.
  static Serialization FromJson(const Json& json) {
    const auto& keys = json["keys"].Items();
    const auto& values = json["values"].Items();
    Map map;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
      map.Set(detail::FromStoredForm<Key>(keys[i]), detail::FromStoredForm<Value>(values[i]));
    }
    return Serialization(std::move(map));
  }

 private:
  Map _target;
};

/// `{"target": [...]}`
template <class T>
class Serialization<T> {
 public:
  explicit Serialization(std::vector<T> target = {}) : _target(std::move(target)) {}

  const std::vector<T>& ToList() const { return _target; }

  Json ToJson() const {
    Json items = Json::Array();
    for (const T& item : _target) items.Push(detail::ToStoredForm(item));
    return Json::Object({{"target", std::move(items)}});
  }

  static Serialization FromJson(const Json& json) {
    std::vector<T> list;
    for (const Json& item : json["target"].Items()) list.push_back(detail::FromStoredForm<T>(item));
    return Serialization(std::move(list));
  }

 private:
  std::vector<T> _target;
};

}  // namespace cabinet
