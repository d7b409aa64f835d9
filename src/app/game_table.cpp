#include "app/game_table.h"

#include "progress/game_manager.h"

// Lines

// Sudoku
#include "games/sudoku/sudoku_init.h"

// Colour fill

// Pipes
#include "games/pipes/flow/flow_manager.h"
#include "games/pipes/plumber/plumber_init.h"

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
  games.Register({PLUMBER}, &plumber::PlumberInit::Start);
  games.Register({FLOW, FLOW_EXTEND}, &flow::FlowManager::Init);

  // Mazes

  // Shapes that are placed

  // Shapes that move
}

}  // namespace cabinet
