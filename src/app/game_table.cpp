#include "app/game_table.h"

#include "progress/game_manager.h"

// Lines

// Sudoku

// Colour fill

// Pipes

// Mazes

// Shapes that are placed

// Shapes that move

namespace cabinet {

void RegisterGames() {
  using enum GameName;
  [[maybe_unused]] GameManager& games = GameManager::inst();

  // Lines

  // Sudoku

  // Colour fill

  // Pipes

  // Mazes

  // Shapes that are placed

  // Shapes that move
}

}  // namespace cabinet
