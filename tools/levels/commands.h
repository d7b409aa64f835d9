#pragma once

#include <filesystem>
#include <iosfwd>

#include "levels/shelf.h"

/// The commands of `cabinet-levels`. Each prints its results to `out`, and throws a `DataError`
/// when it cannot do its work at all.
namespace cabinet::levels {

/// Writes the game's mode files anew, and prints how difficulty runs through each mode.
void Generate(const Shelf& shelf, GameName game, std::ostream& out);

/// Merges the files "{level}_{stage}.json" of a folder into the game's mode files. Nothing is
/// written unless the game can read every one.
void Gather(const Shelf& shelf, GameName game, const std::filesystem::path& folder,
            std::ostream& out);

/// Prints one JSON object for each line of `in`.
void Rate(GameName game, std::istream& in, std::ostream& out);

struct VerifyOptions {
  /// Also wins each level by touch in the real play window.
  bool play = false;
  /// How many processes share the levels.
  int jobs = 1;
};

/// Proves the game's levels, logs each failure and prints "GAME proved/total". A stage that the
/// catalogue promises and the files lack, or the other way round, is a failure.
bool Verify(const Shelf& shelf, GameName game, const VerifyOptions& options, std::ostream& out);

}  // namespace cabinet::levels
