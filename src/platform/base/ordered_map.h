#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace cabinet {

/// A map that keeps its entries in the order in which they were first added. Look-ups walk the
/// entries, so it suits up to a few hundred. Adding or removing invalidates references.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  /// The key's value, or null.
  Value* Find(const auto& key) {
    const auto found =
        std::ranges::find_if(_entries, [&](const Entry& e) { return e.first == key; });
    return found == _entries.end() ? nullptr : &found->second;
  }
  const Value* Find(const auto& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }

  /// The key's value, added last as a default one when missing.
  Value& operator[](const Key& key) {
    Value* found = Find(key);
    return found ? *found : _entries.emplace_back(key, Value()).second;
  }

  /// A key that is there keeps its place.
  void Set(Key key, Value value) {
    if (Value* found = Find(key)) {
      *found = std::move(value);
    } else {
      _entries.emplace_back(std::move(key), std::move(value));
    }
  }

  /// Adds last without looking for the key, which the caller knows to be new.
  void Append(Key key, Value value) { _entries.emplace_back(std::move(key), std::move(value)); }

  /// Takes the key by value, since it may be an entry's own.
  bool Remove(Key key) {
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  /// Removes every entry that `remove(entry)` picks, in one pass; gives how many.
  std::size_t RemoveIf(auto remove) { return std::erase_if(_entries, remove); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
  }

  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace cabinet
