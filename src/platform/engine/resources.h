#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/base/singleton.h"
#include "platform/host/audio.h"
#include "platform/host/dispatcher.h"

namespace cabinet::engine {

/// A loaded resource, shared by all who asked for it. Null when it could not be loaded.
template <class T>
using Asset = std::shared_ptr<const T>;

/// How a kind of resource is found and read. A class either has these two members itself or gets
/// them here. `Read` gives null, after logging why, for a bad file.
template <class T>
struct ResourceKind {
  static constexpr auto EXTENSIONS = T::EXTENSIONS;
  static Asset<T> Read(std::string_view name, const std::filesystem::path& file) {
    return T::Read(name, file);
  }
};

template <>
struct ResourceKind<host::AudioClip> {
  static constexpr std::array EXTENSIONS{".wav", ".ogg"};
  static Asset<host::AudioClip> Read(std::string_view name, const std::filesystem::path& file);
};

struct TextAsset {
  static constexpr std::array EXTENSIONS{".json", ".txt", ".xml", ".csv"};
  static Asset<TextAsset> Read(std::string_view name, const std::filesystem::path& file);

  std::string text;
};

/// A load over frames: `co_await WaitUntil([&] { return request->isDone; })`.
template <class T>
struct ResourceRequest {
  bool isDone = false;
  Asset<T> asset;
};

/// The files under the resource root, by their path without the extension: `TextAsset`,
/// `host::AudioClip`, `ObjectTemplate`, `Material`, `Texture`, `SpriteAtlas`.
class Resources : public Singleton<Resources> {
 public:
  /// The root is at first the nearest folder named "assets" beside or above the program.
  Resources();

  const std::filesystem::path& Root() const { return _root; }
  void SetRoot(std::filesystem::path root);

  /// Null, with no word in the log, when there is no such file of that kind or the path would leave
  /// the root.
  template <class T>
  Asset<T> Load(std::string_view path) {
    const Key key{typeid(T), path};
    if (const auto found = _loaded.find(key); found != _loaded.end()) {
      return std::static_pointer_cast<const T>(found->second);
    }
    const auto file = FindFile(path, ResourceKind<T>::EXTENSIONS);
    Asset<T> asset = file.empty() ? nullptr : ResourceKind<T>::Read(path, file);
    if (asset) _loaded.emplace(key, asset);
    return asset;
  }

  /// The same in a later frame.
  template <class T>
  std::shared_ptr<const ResourceRequest<T>> LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest<T>>();
    host::Dispatcher::inst().Post([this, request, path = std::string(path)] {
      *request = {true, Load<T>(path)};
    });
    return request;
  }

  /// Forgets the resources that nobody holds.
  void UnloadUnused();

 private:
  using Key = std::pair<std::type_index, std::string>;

  std::filesystem::path FindFile(std::string_view path,
                                 std::span<const char* const> extensions) const;

  std::filesystem::path _root;
  std::map<Key, Asset<void>> _loaded;
};

}  // namespace cabinet::engine
