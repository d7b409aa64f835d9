#include "levels/kit.h"

#include <map>

#include "platform/base/files.h"

namespace cabinet::levels {
namespace {

// Filled before `main` and the same for every launch of the app, so it is no `Instance`.
auto& Kits() {
  static std::map<GameName, std::shared_ptr<const Kit>> kits;
  return kits;
}

}  // namespace

std::string Kit::Gather(const std::filesystem::path& file) const {
  const auto text = ReadFile(file);
  Require(text.has_value(), "can't read it");
  return *text;
}

const Kit* FindKit(GameName game) {
  const auto found = Kits().find(game);
  return found == Kits().end() ? nullptr : found->second.get();
}

const Kit& KitOf(GameName game) {
  const Kit* kit = FindKit(game);
  Require(kit != nullptr, "{} has no level kit", game);
  return *kit;
}

void RegisterKit(GameName game, std::shared_ptr<const Kit> kit) { Kits()[game] = std::move(kit); }

}  // namespace cabinet::levels
