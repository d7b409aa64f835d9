#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/base/json.h"
#include "progress/game_slt_info.h"

namespace cabinet {
class Driver;
}

namespace cabinet::levels {

class Campaign;

/// One level: where it stands in its game, and its text in the game's own format.
struct Level : GameSltInfo {
  std::string text;
};

/// What the tools know about one game. Each lives in `tools/games/<game>/` and registers itself:
///
///     const Registration<FlowKit> REGISTRATION{GameName::FLOW, GameName::FLOW_EXTEND};
///
/// A kit reports a bad level by throwing a `DataError` (use `Require`). It keeps no state.
class Kit {
 public:
  virtual ~Kit() = default;

  /// Makes every level of `campaign.Game()`, in order.
  virtual void Generate(Campaign& campaign) const = 0;

  /// Shows, through the game's own reader and rules, that the level is not won at the start, that
  /// its answer wins and that hints alone win. The level is the current selection meanwhile.
  virtual void Prove(const Level& level) const = 0;

  /// A text that two levels share exactly when one is the other turned, mirrored or recoloured.
  virtual std::string Canonical(const Level& level) const = 0;

  /// Measurements of a level text from anywhere, as an object. "valid" is added by the caller.
  virtual Json Rate(const Level& level) const = 0;

  /// Wins the level, which is open and untouched, by touch alone.
  virtual void Play(const Level& level, Driver& driver) const = 0;

  /// The level text for an editor's file "{level}_{stage}.json". By default, the file as it is.
  virtual std::string Gather(const std::filesystem::path& file) const;
};

/// The game's kit, or null.
const Kit* FindKit(GameName game);
/// The game's kit. Throws a `DataError` when it has none.
const Kit& KitOf(GameName game);

void RegisterKit(GameName game, std::shared_ptr<const Kit> kit);

template <class KitType>
struct Registration {
  Registration(std::initializer_list<GameName> games) {
    const auto kit = std::make_shared<const KitType>();
    for (GameName game : games) RegisterKit(game, kit);
  }
};

/// What a game's reader gave, which must be something: `Readable(ParseFlowLevel(level.text))`.
template <class Optional>
auto Readable(Optional read) {
  Require(static_cast<bool>(read), "the game's reader refuses it");
  return std::move(*read);
}

}  // namespace cabinet::levels
