/*
 * Converts the five typed maps to JSON and back, and searches or clears a key across them, through
 * one visitor that pairs each map with its stored name.
 */
#include "progress/prefs_model.h"

#include "platform/base/json.h"

namespace cabinet {
namespace {

// The names are part of the file format: after a rename, `FromJson` would skip the old list
// without an error and leave that map empty.
void ForEachType(auto& model, auto visit) {
  visit("StringData", model.StringData);
  visit("IntData", model.IntData);
  visit("UintData", model.UintData);
  visit("FloatData", model.FloatData);
  visit("BoolData", model.BoolData);
}

}  // namespace

PrefsModel PrefsModel::FromJson(std::string_view text) {
  const Json json = Json::Parse(text);
  PrefsModel model;
  ForEachType(model, [&]<class T>(const char* name, OrderedMap<std::string, T>& items) {
    const Json* stored = json.Find(name);
    if (!stored) return;
    for (const Json& item : stored->Items()) {
      items.Set(item.Get<std::string>("Key"), item.Get<T>("Value"));
    }
  });
  return model;
}

std::string PrefsModel::ToJson() const {
  Json json = Json::Object();
  ForEachType(*this, [&](const char* name, const auto& items) {
    Json list = Json::Array();
    // A list of pairs, not an object keyed by name, keeps the map's order.
    for (const auto& [key, value] : items)
      list.Push(Json::Object({{"Key", key}, {"Value", value}}));
    json.Set(name, std::move(list));
  });
  return json.Dump();
}

bool PrefsModel::HasKey(std::string_view key) const {
  bool found = false;
  // The visitor cannot stop early, so `|=` keeps a hit from an earlier map.
  ForEachType(*this, [&](const char*, const auto& items) { found |= items.Contains(key); });
  return found;
}

void PrefsModel::DeleteKey(std::string_view key) {
  ForEachType(*this, [&](const char*, auto& items) { items.Remove(std::string(key)); });
}

}  // namespace cabinet
