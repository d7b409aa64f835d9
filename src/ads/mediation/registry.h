#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/handle.h"
#include "platform/base/singleton.h"

namespace cabinet::Ad {

/// The units, groups or scenes, by code. Whatever leaves it is disposed, and so stays valid for a
/// callback that is under way.
template <class T>
class Registry : public Singleton<Registry<T>> {
 public:
  T* Fetch(std::string_view code) const {
    const auto found = _entries.find(code);
    T* entry = found == _entries.end() ? nullptr : found->second.Get();
    return entry && !entry->IsDisposed() ? entry : nullptr;
  }

  void Put(const std::string& code, T* entry) {
    if (T* old = std::exchange(_entries[code], entry)) old->Dispose();
  }

  void Clear() {
    for (const auto& [code, entry] : std::exchange(_entries, {})) {
      if (entry) entry->Dispose();
    }
  }

 private:
  std::map<std::string, Handle<T>, std::less<>> _entries;
};

}  // namespace cabinet::Ad
