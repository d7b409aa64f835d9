#pragma once

namespace cabinet {

/// Tells the `GameManager` each game's entry object.
void RegisterGames();

}  // namespace cabinet
