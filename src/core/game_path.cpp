/*
 * Builds resource paths and toolkit addresses as strings, from a folder choice that the whole
 * program shares.
 */
#include "core/game_path.h"

#include <fmt/core.h>

#include "platform/base/singleton.h"
#include "platform/engine/resources.h"

namespace cabinet {
namespace {

struct PathChoice {
  bool editor = false;
};

}  // namespace

void GamePath::Init(bool editor) { Instance<PathChoice>().editor = editor; }

// Joining with an empty name adds the trailing separator, so /a/b becomes /a/b/.
std::string GamePath::Release() { return (engine::Resources::inst().Root() / "").string(); }

// Before Init has run, this gives the release folder.
std::string GamePath::Assets() {
  return Instance<PathChoice>().editor ? EditorGameResources : ReleaseGameResources;
}

std::string GamePath::GetUiResUrl(std::string_view packageName, std::string_view resName) {
  return fmt::format("ui://{}/{}", packageName, resName);
}

std::string GamePath::GetUiExternalUrl(std::string_view basePath, std::string_view resName) {
  return fmt::format("{}#{}", basePath, resName);
}

}  // namespace cabinet
