#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/core.h"
#include "platform/engine/resources.h"

namespace cabinet {

/// Loads resources by their path without the extension. One that is missing, or of another kind,
/// gives a warning and null.
class AssetManager {
 public:
  template <class T>
  static engine::Asset<T> Load(std::string_view url) {
    return Checked(engine::Resources::inst().Load<T>(url), url);
  }
  static std::optional<std::string> LoadText(std::string_view url);

  /// Calls back once: before returning or, with `isAysnc`, in a later frame. Such a load is a
  /// routine of `Core`, and is lost when those are stopped.
  template <class T>
  static void LoadResource(std::string url, Delegate<void(engine::Asset<T>)> callback,
                           bool isAysnc) {
    if (isAysnc) {
      Core::inst().StartRoutine(LoadOverFrames<T>(std::move(url), std::move(callback)));
    } else {
      callback(Load<T>(url));
    }
  }

  /// The same for a callback that wants the path too.
  template <class T>
  static void LoadResource(std::string url,
                           Delegate<void(engine::Asset<T>, const std::string&)> callback,
                           bool isAysnc) {
    LoadResource<T>(url, {UNOWNED, [=](engine::Asset<T> asset) { callback(asset, url); }}, isAysnc);
  }

 private:
  template <class T>
  static engine::Asset<T> Checked(engine::Asset<T> asset, std::string_view url) {
    if (!asset) ReportMissing(url);
    return asset;
  }

  template <class T>
  static engine::Routine LoadOverFrames(std::string url,
                                        Delegate<void(engine::Asset<T>)> callback) {
    const auto request = engine::Resources::inst().LoadAsync<T>(url);
    co_await engine::WaitUntil([&] { return request->isDone; });
    callback(Checked(request->asset, url));
  }

  static void ReportMissing(std::string_view url);
};

}  // namespace cabinet
