#include "app/game_table.h"

#include "progress/game_manager.h"

// Lines

// Sudoku
#include "games/sudoku/sudoku_init.h"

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
  games.Register({SUDOKU}, &sudoku::SudokuInit::Start);

  // Colour fill

  // Pipes

  // Mazes

  // Shapes that are placed

  // Shapes that move
}

}  // namespace cabinet
